#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Scripts/Utils/GetTextCSV.h"

namespace {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::vector<std::string>>;

Fields Split(const std::string& text) {
    Fields rows;
    for (const std::string& line : GetTextCSV::GetLines(text)) rows.push_back(GetTextCSV::GetColumns(line));
    return rows;
}

TEST(GetTextCSVTest, LinesAndFieldsKeepQuotedFieldsWhole) {
    struct Case {
        const char* what;
        std::string text;
        Fields rows;
    };
    const Case cases[] = {
        {"plain rows", "id,name\n1,Water\n", {{"id", "name"}, {"1", "Water"}}},
        {"Windows line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a quoted comma and line break",
         "1,\"Hot, wet\nand loud\",x\n2,y,z",
         {{"1", "Hot, wet\nand loud", "x"}, {"2", "y", "z"}}},
        {"a doubled quote", "1,\"say \"\"hi\"\"\",2", {{"1", "say \"hi\"", "2"}}},
        {"blank lines give no entries", "\n\na\n\n\nb\n\n", {{"a"}, {"b"}}},
        {"fields are trimmed", "  a ,  b  ", {{"a", "b"}}},
        {"an empty field stays", "a,,b", {{"a", "", "b"}}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Split(c.text), c.rows);
    }
}

TEST(GetTextCSVTest, FullWidthMarksGetASpace) {
    EXPECT_EQ(GetTextCSV::GetLines("a\xe3\x80\x82"
                                   "b\xef\xbc\x88"
                                   "c\xef\xbc\x89"),
              (Lines{"a\xe3\x80\x82 b \xef\xbc\x88"
                     "c\xef\xbc\x89"}));
}

TEST(GetTextCSVTest, TheExportAddressOfASheetsEditPage) {
    engine::Engine world;
    engine::LogCapture log;
    const std::string id = "1AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_abcde";
    ASSERT_EQ(id.size(), 44u);
    struct Case {
        std::string url;
        std::string exported;
    };
    const Case cases[] = {
        {"https://docs.google.com/spreadsheets/d/" + id + "/edit#gid=123",
         "https://docs.google.com/spreadsheets/export?format=csv&id=" + id + "&gid=123"},
        {"https://docs.google.com/spreadsheets/d/" + id + "/edit?usp=sharing#gid=0",
         "https://docs.google.com/spreadsheets/export?format=csv&id=" + id + "&gid=0"},
        {"https://docs.google.com/spreadsheets/d/short#gid=1", ""},
        {"https://docs.google.com/spreadsheets/d/" + id + "/edit", ""},
        {"https://example.org/spreadsheets/d/" + id + "/edit#gid=1", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTextCSV::FixUrlV2(c.url), c.exported) << c.url;
    EXPECT_EQ(log.Count("not the address of a sheet's edit page"), 3);

    GetTextCSV::SetServiceHost("http://127.0.0.1:8080");
    EXPECT_EQ(GetTextCSV::FixUrlV2("http://127.0.0.1:8080/spreadsheets/d/" + id + "/edit#gid=7"),
              "http://127.0.0.1:8080/spreadsheets/export?format=csv&id=" + id + "&gid=7")
        << "the host is a setting";
}

}  // namespace
