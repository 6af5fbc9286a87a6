// File helpers of the converter tests, on top of the shared temporary folder.
#pragma once

#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace legacy::test {

using kw::test::TempDir;

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in the folder, hidden ones included.
inline size_t fileCount(const TempDir& dir)
{
    const std::filesystem::directory_iterator files(dir.path());
    return static_cast<size_t>(std::distance(begin(files), end(files)));
}

}  // namespace legacy::test
