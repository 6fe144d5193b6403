/*
 * Checks that a text is an http or https address with a host, then hands it to a handler. The
 * one-argument openAddress picks the handler, which is the replacement kept in addressDevice() or
 * else openWithSdl, and calls the two-argument form, where the check is made, so both routes pass
 * it. The handler's own result is returned unchanged.
 */
#include "platform/services/OpenAddress.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string_view>

namespace starhop {
namespace {

// The prefix is lower case; schemes are case-insensitive.
bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    // The size test must come first, since std::equal reads prefix.size() characters of text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char got) {
               // std::tolower is undefined for negative values, which a plain char can hold.
               return std::tolower(static_cast<unsigned char>(got)) == wanted;
           });
}

std::size_t schemeLength(const std::string& address) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (startsWithIgnoringCase(address, scheme)) return scheme.size();
    return 0;
}

// Spaces and control characters have no place in an address; a handler might split the text on them.
bool isPlainText(const std::string& address) {
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

// The refused text goes to a terminal: its control characters must not reach it.
std::string printable(const std::string& address) {
    std::string shown = address;
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !std::isprint(static_cast<unsigned char>(c)); }, '?');
    return shown;
}

bool openWithSdl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::cerr << "Could not open " << address << " (" << SDL_GetError() << ").\n";
    return false;
}

AddressHandler& addressDevice() {
    static AddressHandler device;
    return device;
}

} // namespace

void setAddressDevice(AddressHandler device) { addressDevice() = std::move(device); }

bool isWebAddress(const std::string& address) {
    const std::size_t hostStart = schemeLength(address);
    if (hostStart == 0 || hostStart == address.size() || !isPlainText(address)) return false;
    const char first = address[hostStart];
    return first != '/' && first != '?' && first != '#';
}

bool openAddress(const std::string& address) {
    const AddressHandler& device = addressDevice();
    return device ? openAddress(address, device) : openAddress(address, openWithSdl);
}

bool openAddress(const std::string& address, const AddressHandler& device) {
    if (!isWebAddress(address)) {
        std::cerr << "Refused to open \"" << printable(address)
                  << "\": only http and https addresses are opened.\n";
        return false;
    }
    return device(address);
}

} // namespace starhop
