/*
 * Opens real files through MappedFile and checks that the contents match, or that a null pointer
 * comes back when there is nothing to map. The fixture makes a temporary folder before each test
 * and removes it with its files afterwards.
 */
#include "engine/core/MappedFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class MappedFileTest : public ::testing::Test
{
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("gridlight-mapped-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the path is returned for opening.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(MappedFileTest, HoldsTheWholeFileByteForByte)
{
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes, out of step with 4096-byte blocks: byte 0 is 0 but
        // byte 4096 is 221, so a block put in the wrong place would show.
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    const auto file = engine::MappedFile::Open(Write("font.bin", bytes));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->Data()), file->Size()), bytes);
}

TEST_F(MappedFileTest, AMissingEmptyOrFolderPathGivesNothing)
{
    EXPECT_EQ(engine::MappedFile::Open((folder / "missing.ttf").string()), nullptr);
    EXPECT_EQ(engine::MappedFile::Open(Write("empty.ttf", "")), nullptr);
    EXPECT_EQ(engine::MappedFile::Open(folder.string()), nullptr);
}

} // namespace
