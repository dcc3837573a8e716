// Writes the game's icon at each size given: OUTDIR/<size>/NAME.png. Run by the build.
#include "content/icon/GameIcon.h"

#include <stb_image_write.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

// Sizes are handled one at a time in argument order, so a bad size or a failed write ends the run
// with the earlier icons already on disk.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: gridlight_make_icons OUTDIR NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check rejects trailing characters: "64px" parses as 64 but stops at the "p".
        if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
            std::cerr << "gridlight_make_icons: not a size: " << text << '\n';
            return 2;
        }
        const engine::Picture icon = content::DrawGameIcon(size);
        // The folder takes the argument's own text, so "064" draws at 64 pixels but lands in
        // "064".
        const std::filesystem::path folder = out / text;
        std::error_code ignored;
        // A folder that can't be made is reported by the failed write below.
        std::filesystem::create_directories(folder, ignored);
        const std::string file = (folder / (name + ".png")).string();
        // Rows are packed RGBA bytes, so a 48-pixel width gives a stride of 192.
        if (!stbi_write_png(file.c_str(), icon.width, icon.height, 4, icon.pixels.data(), icon.width * 4)) {
            std::cerr << "gridlight_make_icons: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
