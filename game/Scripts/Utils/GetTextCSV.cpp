/*
 * Turns a sheet's edit address into its export address, downloads that, and splits the resulting
 * text in two stages. Send starts each download and hands the request to the routine or task that
 * waits on it. GetLines must run before GetColumns: it swaps quotes, commas and line breaks inside
 * quoted fields for markers, so that plain searches for line breaks and commas find only real
 * separators. GetColumns then puts the characters back, field by field.
 */
#include "game/Scripts/Utils/GetTextCSV.h"

#include <utility>

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"
#include "platform/http/HttpClient.h"

namespace {

constexpr std::string_view kEditPath = "/spreadsheets/d/";
constexpr size_t kDocumentIdLength = 44;
constexpr std::string_view kQuote = "[_quote_]";
constexpr std::string_view kComma = "[_comma_]";
constexpr std::string_view kNewline = "[_newline_]";

// A routine wait on a download; it holds no owning pointer, so it is safe in a co_await expression
// (the routine's frame keeps the request alive).
struct DownloadWait {
    const platform::http::HttpRequest* request;
    bool KeepWaiting() const { return !request->Done(); }
};

// In one pass, so a text with many matches costs what its length costs.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty() || text.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    // The search resumes after the match in the source, never in the output, so a replacement that
    // contains `from` (a mark plus a space) is not matched again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out += to;
        done = at + from.size();
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
}

std::string Trimmed(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Each shortest run from a double quote to the next one with at least one character between (a
// quoted field), left to right: its quotes dropped, its commas and line breaks turned into markers.
// One pass, so a sheet with many quoted fields costs what its length costs.
std::string MarkQuotedFields(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t open = text.find('"'); open != std::string::npos;) {
        // Starting two past the opening quote forces at least one character between the pair: in
        // "a" the quotes sit at 0 and 2.
        const size_t close = text.find('"', open + 2);
        // An unclosed quote ends the marking; the rest of the text, that quote included, is copied
        // unchanged below.
        if (close == std::string::npos) break;
        out.append(text, from, open - from);
        // The field "a,b" followed by ,c comes out as a[_comma_]b,c, which GetColumns later splits
        // into a,b and c.
        for (size_t i = open + 1; i < close; ++i) {
            if (text[i] == ',')
                out += kComma;
            else if (text[i] == '\n')
                out += kNewline;
            else
                out += text[i];
        }
        from = close + 1;
        open = text.find('"', from);
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

GetTextCSV::GetTextCSV() = default;
GetTextCSV::~GetTextCSV() = default;

std::shared_ptr<const platform::http::HttpRequest> GetTextCSV::Send(const std::string& uri) {
    // The client is made at the first download and then reused.
    if (!client) client = std::make_unique<platform::http::HttpClient>();
    // A later call replaces `result`, so each waiter keeps the returned pointer to its own
    // request.
    result = client->Get(FixUrlV2(uri));
    return result;
}

engine::Routine GetTextCSV::LoadCSVByUrlTask_IE(std::string uri) {
    // This local lives in the routine's frame and keeps the request alive for the raw pointer in
    // the wait.
    const auto request = Send(uri);
    const DownloadWait done{request.get()};
    co_await done;
}

engine::Task GetTextCSV::LoadCSVByUrlTask(std::string uri) {
    const auto request = Send(uri);
    // The condition captures the shared pointer by value, so it owns a share of the request for as
    // long as it is polled.
    auto done = engine::Async::WaitUntil([request] { return request->Done(); });
    co_await done;
    if (request->Succeeded())
        engine::Log::Info("{}{}", kSucceededLine, uri);
    else
        engine::Log::Warning("{}", kFailedLine);
}

const std::string& GetTextCSV::serviceHost() {
    return Tolvarin::Runtime::UI::Rate::LinkSettings::Current().spreadsheetHost;
}

std::string GetTextCSV::FixUrlV2(std::string_view url) {
    const std::string prefix = serviceHost() + std::string(kEditPath);
    const size_t gid = url.find("#gid=");
    // The length test comes before the fixed-length cut below, so the id is always a full 44
    // characters. An empty host is refused because the prefix would then be a bare path.
    if (serviceHost().empty() || url.substr(0, prefix.size()) != prefix ||
        url.size() < prefix.size() + kDocumentIdLength || gid == std::string_view::npos) {
        engine::Log::Error("GetTextCSV: not the address of a sheet's edit page on {}", serviceHost());
        return {};
    }
    // Whatever stands between the id and "#gid=" is dropped; the 5 skips "#gid=" itself, and all
    // that follows it is kept.
    return serviceHost() +
           "/spreadsheets/export?format=csv&id=" + std::string(url.substr(prefix.size(), kDocumentIdLength)) +
           "&gid=" + std::string(url.substr(gid + 5));
}

std::vector<std::string> GetTextCSV::GetLines(std::string text) {
    ReplaceAll(text, "\r\n", "\n");
    // Doubled quotes must become markers before the fields are paired up, or they would be taken
    // for the end of a field. Line endings are unified first so that one '\n' marks each break.
    ReplaceAll(text, "\"\"", kQuote);
    text = MarkQuotedFields(text);
    // These marks get a space after them; the one handled below gets a space before it.
    for (std::string_view mark :
         {"\xe3\x80\x82", "\xe3\x80\x81", "\xef\xbc\x9a", "\xef\xbc\x81", "\xef\xbc\x89"})
        ReplaceAll(text, mark, std::string(mark) + " ");
    ReplaceAll(text, "\xef\xbc\x88", " \xef\xbc\x88");
    const std::string body = Trimmed(text);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        // Blank lines are skipped, so an empty text gives no lines at all.
        if (end > start) lines.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> GetTextCSV::GetColumns(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Empty fields keep their place: "a,,b" gives three fields, "a," gives two, and an empty line
    // gives one empty field.
    for (;;) {
        const size_t end = line.find(',', start);
        std::string field =
            Trimmed(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // Restoring comes after the split and the trim, so a restored comma cannot divide a field
        // and a restored line break at its edge survives.
        ReplaceAll(field, kQuote, "\"");
        ReplaceAll(field, kComma, ",");
        ReplaceAll(field, kNewline, "\n");
        fields.push_back(std::move(field));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}
