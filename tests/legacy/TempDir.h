// A temporary folder with helpers to put and read files in it.
#pragma once

#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

namespace legacy::test {

class TempDir {
public:
    std::string path(const std::string& name) const { return (dir_.path() + "/").toStdString() + name; }

    std::string put(const std::string& name, const std::string& content) const
    {
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }

    static bool exists(const std::string& file) { return std::ifstream(file).good(); }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

private:
    QTemporaryDir dir_;
};

}  // namespace legacy::test
