// Level geometry drawn as a text grid: solid cells become merged box colliders and tiled sprites,
// other legend characters place templates or scene objects on the cell.
#include "platform/core/Files.hpp"
#include "platform/core/GridSolids.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/SceneFileBuild.hpp"
#include "platform/core/World.hpp"

namespace starhop {

using nlohmann::json;

namespace {
// Tiles sit behind everything else in the level.
constexpr int kTileOrder = -10;

// A block of cells; col and row name its top left cell, with row 0 the first line of text.
struct Rect {
    int col, row, width, height;
};

// Horizontal runs per row, then runs of equal extent in consecutive rows merged into one box.
std::vector<Rect> mergeCells(const std::vector<std::string>& rows, char cell) {
    // Boxes in open reach down to the previous row and may still grow; those in done cannot. For
    // the rows "##.", "##." and "###", the first two give one box 2 wide and 2 high, and the
    // third, being 3 wide, closes it and opens another.
    std::vector<Rect> open, done;
    for (int r = 0; r < int(rows.size()); ++r) {
        std::vector<Rect> runs;
        const std::string& row = rows[std::size_t(r)];
        for (int c = 0; c < int(row.size());) {
            if (row[std::size_t(c)] != cell) {
                ++c;
                continue;
            }
            int start = c;
            while (c < int(row.size()) && row[std::size_t(c)] == cell) ++c;
            runs.push_back({start, r, c - start, 1});
        }
        std::vector<Rect> next;
        for (Rect run : runs) {
            bool merged = false;
            for (Rect& o : open)
                if (o.col == run.col && o.width == run.width && o.row + o.height == r) {
                    ++o.height;
                    next.push_back(o);
                    // Width 0 marks a box whose grown copy is already in next, so the loop below
                    // does not also count it as finished.
                    o.width = 0;
                    merged = true;
                    break;
                }
            if (!merged) next.push_back(run);
        }
        for (Rect& o : open)
            if (o.width > 0) done.push_back(o);
        // A row without the character leaves next empty, so boxes never join across a gap.
        open = next;
    }
    // Boxes that reach the last row are still open here and would otherwise be lost.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

GridSolids& solidsOfGrids() {
    static GridSolids solids;
    return solids;
}
} // namespace

// Only grids built afterwards are affected, as buildGrid() reads these defaults while it builds.
void setGridSolids(GridSolids solids) { solidsOfGrids() = std::move(solids); }
const GridSolids& gridSolids() { return solidsOfGrids(); }

// Works in two passes: the first goes through the cells and places templates and scene objects,
// the second takes each solid legend entry and builds its colliders and tiles over the whole grid.
// Objects named by "place" must already be in build.ids when this runs.
void SceneLoader::buildGrid(const json& grid, FileBuild& build) {
    BindContext ctx = contextFor(build);
    ctx.object = "grid";
    if (!grid.is_object()) ctx.fail("the grid is a JSON object");
    float cell = 1.0f;
    Vec2 origin;
    std::vector<std::string> rows;
    // The field is set before each read so that a refusal can name the spot.
    ctx.field = "cell";
    if (grid.contains("cell")) readValue(grid["cell"], cell, ctx);
    ctx.field = "origin";
    if (grid.contains("origin")) readValue(grid["origin"], origin, ctx);
    ctx.field = "rows";
    if (!grid.contains("rows")) ctx.fail("the grid needs its rows");
    readValue(grid["rows"], rows, ctx);
    ctx.field = "legend";
    if (!grid.contains("legend") || !grid["legend"].is_object()) ctx.fail("the grid needs a legend object");
    const json& legend = grid["legend"];

    auto cellCentre = [&](int col, int row) {
        // Text rows run downwards while y runs up, so the origin is the centre of the bottom left
        // cell: with 3 rows, cell 1 and origin (0, 0), row 0 lies at y 2 and row 2 at y 0.
        return Vec3{origin.x + float(col) * cell, origin.y + float(int(rows.size()) - 1 - row) * cell, 0.0f};
    };
    auto isSolid = [&](int col, int row, char c) {
        // Cells outside the text count as not solid, which lets rows differ in length and gives
        // the top row a surface.
        return row >= 0 && row < int(rows.size()) && col >= 0 && col < int(rows[std::size_t(row)].size()) &&
               rows[std::size_t(row)][std::size_t(col)] == c;
    };

    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            char ch = rows[std::size_t(r)][std::size_t(c)];
            if (ch == '.' || ch == ' ') continue;
            std::string key(1, ch);
            ctx.field = "legend." + key;
            if (!legend.contains(key)) ctx.fail("row " + std::to_string(r + 1) + " uses a character the legend lacks");
            const json& entry = legend[key];
            if (entry.contains("template")) {
                std::string templateName;
                readValue(entry["template"], templateName, ctx);
                json object = {{"template", templateName}};
                Vec3 p = cellCentre(c, r);
                Vec2 offset;
                if (entry.contains("offset")) readValue(entry["offset"], offset, ctx);
                // The offset is counted in cells: 0.5 with a cell of 2 moves the object by 1 unit.
                object["position"] = {p.x + offset.x * cell, p.y + offset.y * cell};
                if (entry.contains("tag")) object["tag"] = entry["tag"];
                buildObject(object, nullptr, build);
            } else if (entry.contains("place")) {
                std::string id;
                readValue(entry["place"], id, ctx);
                auto it = build.ids.find(id);
                if (it == build.ids.end()) ctx.fail("no object with id \"" + id + "\" to place");
                Vec3 p = cellCentre(c, r);
                Vec2 offset;
                if (entry.contains("offset")) readValue(entry["offset"], offset, ctx);
                // The object keeps its z. If its character appears more than once, the last cell
                // read, lowest and then rightmost, decides where it stands.
                Vec3 old = it->second->transform().localPosition();
                it->second->transform().setLocalPosition({p.x + offset.x * cell, p.y + offset.y * cell, old.z});
            } else if (!entry.contains("solid")) {
                ctx.fail("a legend entry needs \"solid\", \"template\" or \"place\"");
            }
        }

    for (auto& [key, entry] : legend.items()) {
        if (!entry.contains("solid")) continue;
        ctx.field = "legend." + key;
        if (key.size() != 1) ctx.fail("legend keys are single characters");
        char ch = key[0];
        // The game's defaults hold unless the legend entry names its own tag or layer.
        std::string tileset, tag = gridSolids().tag, layer = gridSolids().layer;
        readValue(entry["solid"], tileset, ctx);
        if (entry.contains("tag")) readValue(entry["tag"], tag, ctx);
        if (entry.contains("layer")) readValue(entry["layer"], layer, ctx);
        // An empty layer name means layer 0, while an unknown one comes back as -1 and is refused.
        int layerIndex = layer.empty() ? 0 : layerFromName(layer);
        if (layerIndex < 0) ctx.fail("no layer named \"" + layer + "\"");
        std::string top = tileset, fill = tileset + "_fill";
        if (!ctx.spriteExists(top)) ctx.fail("no sprite named \"" + top + "\"");
        // The fill picture is optional; without it the surface picture is used at every depth.
        if (!ctx.spriteExists(fill)) fill = top;

        for (Rect rect : mergeCells(rows, ch)) {
            auto object = std::make_unique<GameObject>(tag);
            object->setTag(tag);
            object->setLayer(layerIndex);
            // This is the box's bottom left cell, and the centre lies half the remaining cells
            // further on. With 4 rows, cell 1 and origin (0, 0), a box at column 2, row 1, 3 wide
            // and 2 high starts from (2, 1) and is centred on (3, 1.5).
            Vec3 a = cellCentre(rect.col, rect.row + rect.height - 1);
            object->transform().setLocalPosition(
                {a.x + (float(rect.width) - 1) * cell * 0.5f, a.y + (float(rect.height) - 1) * cell * 0.5f, 0.0f});
            auto& box = static_cast<BoxCollider2D&>(
                object->addComponent(makeComponent<BoxCollider2D>(), "BoxCollider2D"));
            box.size = {float(rect.width) * cell, float(rect.height) * cell};
            build.objects.push_back(std::move(object));
        }
        // Tiles: one sprite per run of equal pictures in a row; the top of a column shows its surface.
        for (int r = 0; r < int(rows.size()); ++r) {
            int width = int(rows[std::size_t(r)].size());
            for (int c = 0; c < width;) {
                if (!isSolid(c, r, ch)) {
                    ++c;
                    continue;
                }
                // Only the same character above covers a cell, so a different solid on top still
                // leaves this one showing its surface.
                bool surface = !isSolid(c, r - 1, ch);
                int start = c;
                while (c < width && isSolid(c, r, ch) && (!isSolid(c, r - 1, ch)) == surface) ++c;
                auto tiles = std::make_unique<GameObject>("Tiles");
                Vec3 a = cellCentre(start, r);
                int run = c - start;
                tiles->transform().setLocalPosition({a.x + (float(run) - 1) * cell * 0.5f, a.y, 0.0f});
                auto& sprite = static_cast<SpriteRenderer&>(
                    tiles->addComponent(makeComponent<SpriteRenderer>(), "SpriteRenderer"));
                sprite.sprite.name = surface ? top : fill;
                sprite.setSize({float(run) * cell, cell});
                // The picture repeats once per cell, so a run of 4 cells shows it 4 times instead
                // of stretching it.
                sprite.repeat = {float(run), 1.0f};
                sprite.order = kTileOrder;
                build.objects.push_back(std::move(tiles));
            }
        }
    }
}

} // namespace starhop
