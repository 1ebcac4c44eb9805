#pragma once
// Reading a sheet of an online spreadsheet as comma-separated text: the export address of a sheet's
// edit page, and the splitting of the text into lines and fields, a quoted field (which may hold
// commas, line breaks and doubled quotes) kept whole. The download itself is not here yet: it goes
// through the game's HTTP client. Nothing in the game reads a spreadsheet.

#include <string>
#include <string_view>
#include <vector>

class GetTextCSV {
  public:
    // The spreadsheet service's address (scheme and host), a setting.
    static const std::string& serviceHost();
    static void SetServiceHost(std::string host);

    // "<host>/spreadsheets/d/<44-character document id>...#gid=<sheet id>" becomes
    // "<host>/spreadsheets/export?format=csv&id=<document id>&gid=<sheet id>"; an address of another
    // shape gives "" (logged once per call).
    static std::string FixUrlV2(std::string_view url);

    // The non-empty lines of the text, a quoted field's line breaks and commas kept inside it as
    // markers that GetColumns turns back.
    static std::vector<std::string> GetLines(std::string text);
    // The fields of one line, trimmed, with quotes, commas and line breaks of quoted fields restored.
    static std::vector<std::string> GetColumns(std::string_view line);
};
