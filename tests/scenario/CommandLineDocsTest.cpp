#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// The options are written down three times: the program's --help, the README's command line and
// the manual page. A flag added to one and not the others fails here.
bool IsFlagLetter(char c)
{
    return (c >= 'a' && c <= 'z') || c == '-';
}

// Every "--name" in the text, name being lower-case letters and dashes.
std::set<std::string> Flags(const std::string& text)
{
    std::set<std::string> flags;
    std::size_t at = 0;
    while ((at = text.find("--", at)) != std::string::npos) {
        std::size_t end = at + 2;
        while (end < text.size() && IsFlagLetter(text[end])) {
            ++end;
        }
        if (end > at + 2 && text[at + 2] != '-') {
            flags.insert(text.substr(at, end - at));
        }
        at = end;
    }
    return flags;
}

// roff writes a plain dash as "\-".
std::string PlainDashes(std::string text)
{
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
        text.erase(at, 1);
    }
    return text;
}

std::string ReadSource(const std::string& path)
{
    std::ifstream file(std::filesystem::path(GRIDLIGHT_SOURCE_DIR) / path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// From the line that starts with heading up to the next line that starts with next.
std::string Between(const std::string& text, const std::string& heading, const std::string& next)
{
    const std::size_t start = text.find("\n" + heading);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = text.find("\n" + next, start + heading.size() + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string HelpText()
{
    std::string text;
    if (FILE* help = popen("'" GRIDLIGHT_BINARY "' --help", "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, help)) > 0;) {
            text.append(buffer, n);
        }
        pclose(help);
    }
    return text;
}

TEST(CommandLineDocs, HelpReadmeAndManualPageNameTheSameFlags)
{
    const std::set<std::string> help = Flags(HelpText());
    ASSERT_TRUE(help.count("--headless")) << "no --help output";
    const std::set<std::string> readme = Flags(Between(ReadSource("README.md"), "## Command line", "## "));
    const std::string manual =
        PlainDashes(Between(ReadSource("platform/linux/gridlight.6.in"), ".SH OPTIONS", ".SH "));
    EXPECT_EQ(readme, help) << "README.md's command line";
    EXPECT_EQ(Flags(manual), help) << "the manual page's options";
}

} // namespace
