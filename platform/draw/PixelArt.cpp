/*
 * Reads a sprite in two phases: palette lines up to the first blank line, then pixel rows, which
 * are collected first and turned into RGBA once all are known. Each problem ends the parse with an
 * exception through ParseError, so a returned picture is complete and rectangular.
 */
#include "platform/draw/PixelArt.hpp"

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace starhop::draw {
namespace {

using Rgba = std::array<uint8_t, 4>;

// Carries the place of a possible error, so helpers can report a problem without knowing the
// sprite or line themselves.
class ParseError {
public:
    ParseError(const std::string& sprite, int line) : sprite_(sprite), line_(line) {}
    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error("sprite '" + sprite_ + "' line " + std::to_string(line_) + ": " + problem);
    }

private:
    // Held by reference: the name must outlive this object, as parsePixelArt's own argument does.
    const std::string& sprite_;
    int line_;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Rgba parseColour(const std::string& word, const ParseError& error) {
    const bool rightLength = word.size() == 7 || word.size() == 9;
    if (!rightLength || word[0] != '#') error.fail("bad colour '" + word + "', expected #RRGGBB or #RRGGBBAA");
    Rgba colour{0, 0, 0, 255};
    // Seven characters fill three channels and leave alpha at 255; nine fill all four. In
    // "#1A2B3C", channel 0 reads '1' and 'A', giving 1 * 16 + 10 = 26.
    for (size_t channel = 0; channel * 2 + 1 < word.size(); ++channel) {
        const int high = hexDigit(word[channel * 2 + 1]);
        const int low = hexDigit(word[channel * 2 + 2]);
        if (high < 0 || low < 0) error.fail("bad colour '" + word + "', not a hex number");
        colour[channel] = static_cast<uint8_t>(high * 16 + low);
    }
    return colour;
}

void parsePaletteLine(const std::string& line, std::map<char, Rgba>& palette, std::set<char>& defined,
                      const ParseError& error) {
    std::istringstream words(line);
    std::string keyword, symbol, colour, extra;
    words >> keyword >> symbol >> colour;
    // Reading a fourth word must fail, so anything after the colour is an error.
    if (keyword != "palette" || symbol.empty() || colour.empty() || (words >> extra))
        error.fail("expected 'palette C #RRGGBB[AA]' or a blank line before the pixel rows");
    if (symbol.size() != 1) error.fail("palette symbol '" + symbol + "' must be a single character");
    const char c = symbol[0];
    // The set knows only symbols from the file, so a first line for '.' passes and replaces the
    // transparent default.
    if (!defined.insert(c).second) error.fail(std::string("palette symbol '") + c + "' defined twice");
    palette[c] = parseColour(colour, error);
}

} // namespace

PixelArt parsePixelArt(const std::string& name, const std::string& text) {
    std::map<char, Rgba> palette{{'.', Rgba{0, 0, 0, 0}}};
    std::set<char> defined; // '.' may be redefined once, so track definitions apart from the defaults
    // Line numbers travel with the rows because the rows are checked only after the whole text is
    // read.
    std::vector<std::pair<int, std::string>> rows; // (line number, pixels)

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool inPixels = false;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back(); // files edited on Windows
        // Only the first blank line switches phase; later ones are stored as rows. A text that
        // starts with a blank line has just '.' to draw with.
        if (!inPixels) {
            if (line.empty())
                inPixels = true;
            else
                parsePaletteLine(line, palette, defined, ParseError(name, lineNumber));
        } else {
            rows.emplace_back(lineNumber, line);
        }
    }
    // Trailing blank lines at the end of the file are not rows.
    while (!rows.empty() && rows.back().second.empty()) rows.pop_back();
    if (rows.empty()) ParseError(name, lineNumber).fail("no pixel rows (palette lines, a blank line, then rows)");

    PixelArt art;
    // The first row sets the width for all. If it is empty the width is 0, and the last row, never
    // empty after the trimming above, fails the check below, so no picture of zero width is
    // returned.
    art.width = static_cast<int>(rows.front().second.size());
    art.height = static_cast<int>(rows.size());
    art.rgba.reserve(static_cast<size_t>(art.width) * art.height * 4);
    for (const auto& [number, pixels] : rows) {
        const ParseError error(name, number);
        if (static_cast<int>(pixels.size()) != art.width)
            error.fail("ragged row: " + std::to_string(pixels.size()) + " pixels, expected " +
                       std::to_string(art.width));
        for (size_t column = 0; column < pixels.size(); ++column) {
            const auto found = palette.find(pixels[column]);
            if (found == palette.end())
                error.fail(std::string("unknown character '") + pixels[column] + "' in column " +
                           std::to_string(column + 1));
            art.rgba.insert(art.rgba.end(), found->second.begin(), found->second.end());
        }
    }
    return art;
}

} // namespace starhop::draw
