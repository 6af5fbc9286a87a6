// Opening a file with its default program: a type that no program shows is
// reported, not handed to the desktop's opener to fail silently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QUrl>

#include "platform/ModalBoxes.h"
#include "tests/support/TestSupport.h"

namespace {

// The desktop's association tool, played by a script that answers with the
// given program (none when empty).
class FakeAssociations {
public:
    explicit FakeAssociations(const std::string& program) : path_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        const std::string tool =
            dir_.write("xdg-mime", "#!/bin/sh\n" + (program.empty() ? std::string() : "echo " + program + "\n"));
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        setenv("PATH", (dir_.path().string() + ":" + path_).c_str(), 1);
    }
    ~FakeAssociations() { setenv("PATH", path_.c_str(), 1); }
    FakeAssociations(const FakeAssociations&) = delete;
    FakeAssociations& operator=(const FakeAssociations&) = delete;

    QUrl pdf() const { return QUrl::fromLocalFile(QString::fromStdString(dir_.write("Manual.pdf", "%PDF-1.4\n"))); }

private:
    kw::test::TempDir dir_;
    std::string path_;
};

TEST(OpenWithSystem, AFileWhoseTypeNoProgramShowsIsNotOpened)
{
    const FakeAssociations none("");
    EXPECT_FALSE(kw::ModalBoxes::hasDefaultProgram(none.pdf()));
    EXPECT_FALSE(kw::ModalBoxes::openWithSystem(none.pdf()));
    EXPECT_TRUE(kw::ModalBoxes::hasDefaultProgram(QUrl("https://www.kerfwise.example/")));

    const FakeAssociations viewer("viewer.desktop");
    EXPECT_TRUE(kw::ModalBoxes::hasDefaultProgram(viewer.pdf()));
}

}  // namespace
