// The vornstock program's batch commands, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "tests/support/TestSupport.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

// The user's settings (the offcut minimum) are those of a new user.
Outcome vornstock(const kw::test::TempDir& dir, const std::string& arguments) {
    Outcome run;
    FILE* pipe = ::popen(("XDG_CONFIG_HOME='" + dir.file("config") + "' ASAN_OPTIONS=detect_leaks=0 '" + KW_VORNSTOCK + "' --batch " + arguments +
                          " 2>&1").c_str(),
                         "r");
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A board library from CSV, a task of two 1200 x 800 sides laid by hand on
// a filled board, taken with labels (the 2440 x 420 strip below them is an
// offcut; the 40 mm one beside them is not); the second take is refused.
TEST(StockBatchTest, ImportFillTakeWithLabelsAndRefuseASecondTake) {
    kw::test::TempDir dir;
    const std::string lib = "--library '" + dir.file("stock.sqlite") + "' ";
    dir.write("stock.csv",
              "Kind,Material,Thickness,Name,Length,Width,Kerf,Min cut,Trim left,Trim right,Trim top,Trim bottom,Price,"
              "On hand\nboard,Birch,18,Birch 2440,2440,1220,0,0,0,0,0,0,40,10\n");
    EXPECT_EQ(vornstock(dir, lib + "import '" + dir.file("stock.csv") + "'").status, 0);
    const std::string task = dir.write("Order.vnt", R"({"format": "kerfwise-task", "version": 1,
        "parts": [{"spec": "Birch", "zSize": 1800, "xSize": 120000, "ySize": 80000, "planNumber": 2}]})");
    const Outcome fill = vornstock(dir, lib + "fill '" + task + "'");
    EXPECT_EQ(fill.status, 0) << fill.output;
    EXPECT_NE(fill.output.find("Added 1 board and 0 remnants"), std::string::npos) << fill.output;
        std::string text = dir.read("Order.vnt");
    const std::string jobs = R"("jobs": [{"rawIndex": 0, "repeat": 1, "xSize": 244000, "ySize": 122000, "cuts": [
        {"partIndex": 0, "x": 0, "y": 0, "xSize": 120000, "ySize": 80000},
        {"partIndex": 0, "x": 120000, "y": 0, "xSize": 120000, "ySize": 80000}]}])";
    const std::string none = "\"jobs\": []";
    ASSERT_NE(text.find(none), std::string::npos) << text;
    text.replace(text.find(none), none.size(), jobs);
    dir.write("Order.vnt", text);

    const std::string labels = dir.file("labels.pdf");
    const Outcome take = vornstock(dir, lib + "take '" + task + "' --labels '" + labels + "'");
    EXPECT_EQ(take.status, 0) << take.output;
    EXPECT_NE(take.output.find("Took 1 board and 0 remnants off the library; 1 new remnant:"), std::string::npos)
        << take.output;
    EXPECT_NE(take.output.find("R00001  Birch, 18 mm  2440 × 420 mm  from Order.vnt"), std::string::npos)
        << take.output;
    EXPECT_EQ(dir.read("labels.pdf").rfind("%PDF", 0), 0u);
    const Outcome list = vornstock(dir, lib + "list");
    EXPECT_NE(list.output.find("on hand 9"), std::string::npos) << list.output;

    const Outcome again = vornstock(dir, lib + "take '" + task + "'");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find("was taken off the stock library before"), std::string::npos) << again.output;
    EXPECT_EQ(vornstock(dir, lib + "list").output, list.output);
}

}  // namespace
