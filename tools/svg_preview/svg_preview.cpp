// Renders the game's SVG pictures through SDL2_image, the same reader the game
// uses, so that what we look at is exactly what a child will see.
//
//   svg_preview render IN.svg OUT.png [WIDTH [HEIGHT]]
//   svg_preview sheet OUT.png WIDTHxHEIGHT BACKGROUND ITEM...
//   svg_preview check IN.svg...
//
// BACKGROUND is "checker", "sky" or a colour "#rrggbb".
// ITEM is "file.svg=WxH" (laid out left to right, wrapping into rows) or
// "file.svg=WxH@X,Y" (placed at X,Y; negative values crop, as a wide
// background does on a narrower screen). A sheet HEIGHT of 0 grows to fit.
// "check" lists what the reader would silently drop or size wrongly.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Offers three commands, chosen by the first argument. Rendering loads one picture and saves it as
// PNG; a sheet parses its items, works out their places, paints a background and blits the
// pictures over it in order. Checking draws nothing: it searches the SVG text for trouble. All
// three return the exit status: 2 for wrong usage, 1 when something failed, 0 otherwise.
constexpr int kGap = 24;
constexpr int kCheckerCell = 16;

// Zero means "not given": the SVG reader then works out that side itself, and a sheet takes its
// height from its items.
struct Size {
    int width = 0;
    int height = 0;
};

// Without a position the item flows into the rows; with one it stays where it was put.
struct Item {
    std::string file;
    Size size;
    std::optional<SDL_Point> position;
};

// "1600x0" gives width 1600 and height 0. Zero passes here, so a caller that needs a real width
// must test for it; negative or unreadable numbers give nothing.
std::optional<Size> parseSize(const std::string& text) {
    Size size;
    char separator = 0;
    std::istringstream in(text);
    if (!(in >> size.width >> separator >> size.height) || separator != 'x' || size.width < 0 ||
        size.height < 0) {
        return std::nullopt;
    }
    return size;
}

std::optional<Item> parseItem(const std::string& text) {
    // Splitting at the last equals sign lets the file name contain one: "a=b.svg=64x32" names the
    // file "a=b.svg".
    const auto equals = text.rfind('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    Item item;
    item.file = text.substr(0, equals);
    std::string rest = text.substr(equals + 1);
    const auto at = rest.find('@');
    if (at != std::string::npos) {
        SDL_Point point{};
        if (std::sscanf(rest.c_str() + at + 1, "%d,%d", &point.x, &point.y) != 2) {
            return std::nullopt;
        }
        item.position = point;
        // Cut only after the point has been read from the same string; what remains, such as
        // "64x64", is the plain size parseSize expects.
        rest.resize(at);
    }
    const auto size = parseSize(rest);
    if (!size) {
        return std::nullopt;
    }
    item.size = *size;
    return item;
}

// The caller owns the surface and must free it. On failure the reason has already been printed and
// the result is null.
SDL_Surface* loadSvg(const std::string& file, Size size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) {
        std::fprintf(stderr, "cannot open %s: %s\n", file.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, size.width, size.height);
    // The loader leaves the stream open, so it is closed here, before the result is tested, to
    // cover success and failure alike.
    SDL_RWclose(rw);
    if (surface == nullptr) {
        std::fprintf(stderr, "cannot render %s: %s\n", file.c_str(), IMG_GetError());
    }
    return surface;
}

void paintBackground(SDL_Surface* sheet, const std::string& background) {
    const SDL_PixelFormat* format = sheet->format;
    if (background == "checker") {
        const Uint32 light = SDL_MapRGB(format, 0xcc, 0xcc, 0xcc);
        const Uint32 dark = SDL_MapRGB(format, 0x99, 0x99, 0x99);
        for (int y = 0; y < sheet->h; y += kCheckerCell) {
            for (int x = 0; x < sheet->w; x += kCheckerCell) {
                SDL_Rect cell{x, y, kCheckerCell, kCheckerCell};
                // Both coordinates are multiples of 16, so the quotient is column plus row: (16,0)
                // gives 1 and is dark, (16,16) gives 2 and is light. Cells reaching past the edge
                // are clipped by SDL.
                SDL_FillRect(sheet, &cell, ((x + y) / kCheckerCell) % 2 == 0 ? light : dark);
            }
        }
        return;
    }
    if (background == "sky") {
        // Same two sky colours as the scenes, so pale shapes are judged fairly.
        for (int y = 0; y < sheet->h; ++y) {
            // Runs from 0 in the top row to 1 in the bottom one; a sheet one row high would
            // otherwise divide by zero.
            const float t = sheet->h > 1 ? float(y) / float(sheet->h - 1) : 0.0f;
            SDL_Rect row{0, y, sheet->w, 1};
            SDL_FillRect(sheet, &row,
                         SDL_MapRGB(format, Uint8(0x8f + t * (0xd9 - 0x8f)),
                                    Uint8(0xd3 + t * (0xf3 - 0xd3)), 0xff));
        }
        return;
    }
    unsigned red = 0x80, green = 0x80, blue = 0x80;
    // Two hex digits for each channel: "#8fd3ff" gives 143, 211 and 255.
    if (std::sscanf(background.c_str(), "#%02x%02x%02x", &red, &green, &blue) != 3) {
        std::fprintf(stderr, "unknown background '%s', using grey\n", background.c_str());
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(format, Uint8(red), Uint8(green), Uint8(blue)));
}

// Flowed items take the next free place in the current row, or start a new
// row when they would stick out; placed items keep their own position.
std::vector<SDL_Point> layOut(const std::vector<Item>& items, int sheetWidth, int& usedHeight) {
    // Gets exactly one entry for each item, in the same order, because the sheet looks places up
    // by item index.
    std::vector<SDL_Point> places;
    int x = kGap, y = kGap, rowHeight = 0;
    usedHeight = 0;
    for (const Item& item : items) {
        if (item.position) {
            places.push_back(*item.position);
            // A placed item doesn't move the flow, but it can make the sheet taller. At Y -100 a
            // height of 300 counts as 200, since the rest is cropped.
            usedHeight = std::max(usedHeight, item.position->y + item.size.height);
            continue;
        }
        // The first test keeps an item wider than the sheet at the start of its row instead of
        // opening another row for it. On a sheet 200 wide, two items of 80x50 don't fit side by
        // side: the second would end at 208, past 176, so it moves to x 24, y 98.
        if (x > kGap && x + item.size.width > sheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += item.size.width + kGap;
        rowHeight = std::max(rowHeight, item.size.height);
        // Includes the gap below the row, so a sheet that grows to fit keeps a bottom margin.
        usedHeight = std::max(usedHeight, y + rowHeight + kGap);
    }
    return places;
}

// Returns an exit status, 0 or 1, and leaves the surface for the caller to free.
int savePng(SDL_Surface* surface, const std::string& file) {
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", file.c_str(), surface->w, surface->h);
    return 0;
}

int render(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: svg_preview render IN.svg OUT.png [WIDTH [HEIGHT]]\n");
        return 2;
    }
    // A missing size, or one that isn't a number, becomes 0 and is left to the SVG reader.
    const Size size{argc > 4 ? std::atoi(argv[4]) : 0, argc > 5 ? std::atoi(argv[5]) : 0};
    SDL_Surface* surface = loadSvg(argv[2], size);
    if (surface == nullptr) {
        return 1;
    }
    const int result = savePng(surface, argv[3]);
    SDL_FreeSurface(surface);
    return result;
}

int sheet(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: svg_preview sheet OUT.png WIDTHxHEIGHT BACKGROUND ITEM...\n");
        return 2;
    }
    const auto sheetSize = parseSize(argv[3]);
    // Only the height can grow to fit; the width must be known because the rows wrap against it.
    if (!sheetSize || sheetSize->width == 0) {
        std::fprintf(stderr, "bad sheet size '%s' (want e.g. 1600x0)\n", argv[3]);
        return 2;
    }
    std::vector<Item> items;
    for (int i = 5; i < argc; ++i) {
        if (auto item = parseItem(argv[i])) {
            items.push_back(*item);
        } else {
            std::fprintf(stderr, "skipping bad item '%s' (want file.svg=WxH or file.svg=WxH@X,Y)\n",
                         argv[i]);
        }
    }
    int usedHeight = 0;
    // Places come from the requested sizes, before any picture is loaded, because the canvas
    // height depends on them.
    const std::vector<SDL_Point> places = layOut(items, sheetSize->width, usedHeight);
    // At least one row, so that a sheet with no items still has a height to create.
    const int height = sheetSize->height > 0 ? sheetSize->height : std::max(usedHeight, 1);
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, sheetSize->width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (canvas == nullptr) {
        std::fprintf(stderr, "cannot make a %dx%d sheet: %s\n", sheetSize->width, height,
                     SDL_GetError());
        return 1;
    }
    paintBackground(canvas, argv[4]);
    int failures = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SDL_Surface* picture = loadSvg(items[i].file, items[i].size);
        if (picture == nullptr) {
            // A picture that fails leaves its place empty; the others are still drawn and the
            // sheet is saved, but the exit status becomes 1.
            ++failures;
            continue;
        }
        SDL_Rect target{places[i].x, places[i].y, picture->w, picture->h};
        // Later items cover earlier ones, so a background picture has to come first. The blit
        // clips at the canvas edges, which is what crops negative positions.
        SDL_BlitSurface(picture, nullptr, canvas, &target);
        SDL_FreeSurface(picture);
    }
    const int result = savePng(canvas, argv[2]);
    SDL_FreeSurface(canvas);
    return failures > 0 ? 1 : result;
}

// A file that can't be opened gives an empty string, just like an empty file; check reports both
// the same way.
std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reader skips these without a word, so a picture using them looks
// different in the game than in a browser.
std::vector<std::string> findProblems(const std::string& svg) {
    static const char* const kUnsupported[] = {"<text",   "<filter",       "<mask", "<clipPath",
                                               "<image",  "<style",        "<use",  "<pattern",
                                               "<symbol", "<foreignObject"};
    std::vector<std::string> problems;
    for (const char* tag : kUnsupported) {
        // A plain text search, so a tag inside an XML comment is reported too, and each entry at
        // most once however often it occurs.
        if (svg.find(tag) != std::string::npos) {
            problems.push_back(std::string("uses ") + tag + ">, which is not drawn");
        }
    }
    std::smatch match;
    const std::regex root(R"(<svg[^>]*>)");
    if (!std::regex_search(svg, match, root)) {
        problems.push_back("has no <svg> element");
        return problems;
    }
    // Kept in a named string because the matches below point into it and are read after the
    // searches.
    const std::string tag = match.str();
    std::smatch width, height, viewBox;
    // The leading whitespace keeps "stroke-width" from passing as the width. Only bare digits
    // count, so "64px" or "50%" is treated as missing.
    const bool hasSize = std::regex_search(tag, width, std::regex(R"re(\swidth="(\d+)")re")) &&
                         std::regex_search(tag, height, std::regex(R"re(\sheight="(\d+)")re"));
    const bool hasViewBox =
        std::regex_search(tag, viewBox, std::regex(R"re(viewBox="0 0 (\d+) (\d+)")re"));
    if (!hasSize || !hasViewBox) {
        problems.push_back("needs width, height and viewBox=\"0 0 W H\" on <svg>");
    } else if (width[1] != viewBox[1] || height[1] != viewBox[2]) {
        problems.push_back("width/height differ from the viewBox, so its native size is wrong");
    }
    return problems;
}

int check(int argc, char** argv) {
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string svg = readFile(argv[i]);
        if (svg.empty()) {
            std::printf("%s: cannot read or empty\n", argv[i]);
            ++failures;
            continue;
        }
        for (const std::string& problem : findProblems(svg)) {
            std::printf("%s: %s\n", argv[i], problem.c_str());
            // Counts problems, not files, so one picture can add several.
            ++failures;
        }
    }
    std::printf("checked %d file(s), %d problem(s)\n", argc - 2, failures);
    return failures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Without arguments the command is empty, matches nothing below and ends in the usage text.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "render") {
        return render(argc, argv);
    }
    if (command == "sheet") {
        return sheet(argc, argv);
    }
    if (command == "check") {
        return check(argc, argv);
    }
    std::fprintf(
        stderr,
        "usage: svg_preview render IN.svg OUT.png [WIDTH [HEIGHT]]\n"
        "       svg_preview sheet OUT.png WIDTHxHEIGHT checker|sky|#rrggbb FILE=WxH[@X,Y]...\n"
        "       svg_preview check IN.svg...\n");
    return 2;
}
