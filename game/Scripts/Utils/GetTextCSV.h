#pragma once
// Reading a sheet of an online spreadsheet as comma-separated text: the export address of a sheet's
// edit page, its download through the game's HTTP client, and the splitting of the text into lines
// and fields, a quoted field (which may hold commas, line breaks and doubled quotes) kept whole.
// The service's host is the "spreadsheetHost" of LinkSettings. A download runs on a thread of the
// reader's client and is waited for on the main thread, as a routine or as a task. Its routines and
// tasks hold the request itself, not the reader: destroying the reader cancels its downloads, which
// then end failed.
// Nothing in the game reads a spreadsheet.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/routine/Routine.h"

namespace platform::http {
class HttpClient;
class HttpRequest;
}  // namespace platform::http

class GetTextCSV {
  public:
    static constexpr const char* kSucceededLine = "Download and Add successful page: ";
    static constexpr const char* kFailedLine = "Something is wrong";

    // The last download started; its Body() is the sheet's text once it has succeeded.
    std::shared_ptr<const platform::http::HttpRequest> result;

    GetTextCSV();
    ~GetTextCSV();
    GetTextCSV(const GetTextCSV&) = delete;
    GetTextCSV& operator=(const GetTextCSV&) = delete;

    // Starts a GET of FixUrlV2(uri), keeps it in `result` and waits until it has finished.
    engine::Routine LoadCSVByUrlTask_IE(std::string uri);
    // The same as a task; when the download has finished it logs kSucceededLine followed by `uri`,
    // or kFailedLine.
    engine::Task LoadCSVByUrlTask(std::string uri);

    // The spreadsheet service's address (scheme and host).
    static const std::string& serviceHost();

    // "<host>/spreadsheets/d/<44-character document id>...#gid=<sheet id>" becomes
    // "<host>/spreadsheets/export?format=csv&id=<document id>&gid=<sheet id>"; an address of another
    // shape gives "" (logged once per call).
    static std::string FixUrlV2(std::string_view url);

    // The non-empty lines of the text, a quoted field's line breaks and commas kept inside it as
    // markers that GetColumns turns back.
    static std::vector<std::string> GetLines(std::string text);
    // The fields of one line, trimmed, with quotes, commas and line breaks of quoted fields restored.
    static std::vector<std::string> GetColumns(std::string_view line);

  private:
    std::shared_ptr<const platform::http::HttpRequest> Send(const std::string& uri);

    std::unique_ptr<platform::http::HttpClient> client;
};
