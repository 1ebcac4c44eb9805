/*
 * Checks the CSV reader in two halves: the pure text splitting, and the download of a sheet
 * through a local HTTP server. The download tests write the server's origin into the data folder,
 * create the engine, start a load and step frames until the result is done. The host has to be
 * written before the engine exists, because the links are read once per world. The result object,
 * the captured log and the request heads the server saw are then compared with what each case
 * expects.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/routine/RoutineRunner.h"
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"
#include "game/Scripts/Utils/GetTextCSV.h"
#include "game/Support/TempDataFolder.h"
#include "platform/http/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

using Tolvarin::Runtime::UI::Rate::LinkSettings;
using Lines = std::vector<std::string>;
using Fields = std::vector<std::vector<std::string>>;

// Runs both stages in their real order: text to lines, then each line to fields. A line break
// inside quotes therefore has to survive the first stage for the second to see the whole field.
Fields Split(const std::string& text) {
    Fields rows;
    for (const std::string& line : GetTextCSV::GetLines(text)) rows.push_back(GetTextCSV::GetColumns(line));
    return rows;
}

// A made-up id of 44 characters, a length that the export address test asserts before using it.
const std::string kId = "1AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_abcde";
constexpr long kFrameCap = 50'000'000;

// One frame; a download runs on a thread of its own, so the processor is handed over after it.
void Frame(engine::Engine& world) {
    world.Step(1.0f / 60);
    std::this_thread::yield();
}

// Frames until the reader's download has finished and the frame after it (where a waiting task
// resumes), under a cap that fails the test instead of hanging.
bool Finished(const GetTextCSV& reader, engine::Engine& world) {
    // The result may still be null in the early frames, so it is tested before Done(). When the
    // cap runs out the loop simply ends, and the return below reports false.
    for (long i = 0; i < kFrameCap && !(reader.result && reader.result->Done()); ++i) Frame(world);
    Frame(world);
    return reader.result && reader.result->Done();
}

// The content's spreadsheet host is the real service's; a test may put another in its data folder
// (OverrideHost) before it makes its world, which reads its links once.
class GetTextCSVWorldTest : public ::testing::Test {
  protected:
    GetTextCSVWorldTest() {
        engine::Resources::SetText(LinkSettings::kResourceName,
                                   R"({"spreadsheetHost": "https://docs.google.com"})");
    }
    ~GetTextCSVWorldTest() override { engine::Resources::ClearOverrides(); }

    void OverrideHost(const std::string& host) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a world can read it. Opening it truncates, so a second call replaces the
        // earlier host.
        std::ofstream(data.path() / LinkSettings::kOverrideFile)
            << R"({"spreadsheetHost": ")" << host << R"("})";
    }
    std::string EditPage(const std::string& origin, const std::string& gid) const {
        return origin + "/spreadsheets/d/" + kId + "/edit#gid=" + gid;
    }

    TempDataFolder data;
    engine::LogCapture log;
};

TEST(GetTextCSVTest, LinesAndFieldsKeepQuotedFieldsWhole) {
    struct Case {
        const char* what;
        std::string text;
        Fields rows;
    };
    // Blank lines vanish but empty fields do not: "\n\na\n\n\nb\n\n" gives two rows, while "a,,b"
    // gives three fields. Inside quotes a comma or line break is plain text and a doubled quote
    // stands for one, so the field written "say ""hi""" reads say "hi".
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
    // The space goes after the first mark and before the second, and the third gets none. The
    // literals are split because a hex escape swallows every hex digit after it: \x82 followed
    // directly by b would be read as one longer escape.
    EXPECT_EQ(GetTextCSV::GetLines("a\xe3\x80\x82"
                                   "b\xef\xbc\x88"
                                   "c\xef\xbc\x89"),
              (Lines{"a\xe3\x80\x82 b \xef\xbc\x88"
                     "c\xef\xbc\x89"}));
}

TEST_F(GetTextCSVWorldTest, TheExportAddressOfASheetsEditPage) {
    engine::Engine world;
    ASSERT_EQ(kId.size(), 44u);
    const std::string& id = kId;
    struct Case {
        std::string url;
        std::string exported;
    };
    // The first two are accepted, with or without a query ahead of the fragment. The other three
    // give an empty string, for an id that is too short, a missing gid and a foreign host, and
    // account for the three log lines counted below.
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
}

TEST_F(GetTextCSVWorldTest, TheHostIsASettingOfTheDataFolder) {
    // The host is written with a trailing slash, yet the expected export address has a single
    // slash before "spreadsheets".
    OverrideHost("http://127.0.0.1:8080/");
    engine::Engine world;
    EXPECT_EQ(GetTextCSV::FixUrlV2(EditPage("http://127.0.0.1:8080", "7")),
              "http://127.0.0.1:8080/spreadsheets/export?format=csv&id=" + kId + "&gid=7");
    // The override replaces the default host instead of adding to it, so an address that other
    // tests accept is refused here.
    EXPECT_EQ(GetTextCSV::FixUrlV2(EditPage("https://docs.google.com", "7")), "");
}

TEST_F(GetTextCSVWorldTest, ADownloadedSheetSplitsIntoLinesAndFields) {
    // The body mixes Windows line ends, a blank line, a quoted comma with a line break, and
    // doubled quotes, so the transport must deliver it unchanged for the three expected rows to
    // come out.
    LocalHttpServer server(
        LocalHttpServer::Answer::Ok,
        {200, "id,name,hint\r\n1,Fire,\"Hot, bright\nand loud\"\r\n\r\n2,Water,\"Say \"\"wet\"\"\"\r\n"});
    OverrideHost(server.Origin());
    engine::Engine world;
    GetTextCSV reader;
    const std::string uri = EditPage(server.Origin(), "9");
    reader.LoadCSVByUrlTask(uri);
    ASSERT_TRUE(Finished(reader, world));
    ASSERT_EQ(server.Heads().size(), 1u);
    // rfind with position 0 can match at the start alone, which makes this a prefix test on the
    // request head.
    EXPECT_EQ(server.Heads()[0].rfind("GET /spreadsheets/export?format=csv&id=" + kId + "&gid=9 HTTP/1.1", 0),
              0u)
        << server.Heads()[0];
    ASSERT_TRUE(reader.result->Succeeded());
    EXPECT_EQ(Split(reader.result->Body()), (Fields{{"id", "name", "hint"},
                                                    {"1", "Fire", "Hot, bright\nand loud"},
                                                    {"2", "Water", "Say \"wet\""}}));
    // Comparing the whole log proves that success writes one line and nothing else. It carries the
    // edit page's address as passed in, not the export address requested.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{GetTextCSV::kSucceededLine + uri});
}

TEST_F(GetTextCSVWorldTest, AFailedDownloadSaysSoAndGivesNoData) {
    struct Case {
        const char* what;
        std::optional<LocalHttpServer::Reply> reply;  // none: nothing listens
        bool editPage = true;
    };
    // The failures differ in where they arise. The 500 reply has a body that must not leak into
    // the result, the long sheet is 4,194,305 bytes, one more than 4 MiB, and the last case has a
    // server ready to answer 200, so its failure can come from the address alone.
    const Case cases[] = {
        {"a server error", LocalHttpServer::Reply{500, "id,name\n1,Fire"}},
        {"an unreachable port", std::nullopt},
        {"an over-long sheet", LocalHttpServer::Reply{200, std::string((4u << 20) + 1, 'x')}},
        {"not an edit page", LocalHttpServer::Reply{200, "id,name\n1,Fire"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the expression that fills them, so whichever one is used lives until
        // the end of the iteration and keeps its origin valid during the load.
        std::optional<LocalHttpServer> server;
        std::optional<LocalHttpServer::ClosedPort> closed;
        const std::string origin = c.reply ? server.emplace(LocalHttpServer::Answer::Ok, *c.reply).Origin()
                                           : closed.emplace().Origin();
        OverrideHost(origin);
        engine::Engine world;
        // The log belongs to the fixture and is shared by all cases; without this the count of one
        // failure line would add up across them.
        log.Clear();
        GetTextCSV reader;
        reader.LoadCSVByUrlTask(c.editPage ? EditPage(origin, "9") : origin + "/sheet");
        ASSERT_TRUE(Finished(reader, world));
        EXPECT_FALSE(reader.result->Succeeded());
        EXPECT_EQ(reader.result->Body(), "");
        EXPECT_EQ(log.Count(GetTextCSV::kFailedLine), 1);
        EXPECT_FALSE(log.Contains(GetTextCSV::kSucceededLine));
    }
}

TEST_F(GetTextCSVWorldTest, TheRoutineWaitsForTheDownloadAndKeepsIt) {
    LocalHttpServer server(LocalHttpServer::Answer::Hold, {200, "a,b\n"});
    OverrideHost(server.Origin());
    engine::Engine world;
    GetTextCSV reader;
    const auto routine = world.routines().Start(reader.LoadCSVByUrlTask_IE(EditPage(server.Origin(), "0")));
    // Waits until the request has reached the server. The running check below then sees a download
    // that is truly in flight, not one that has yet to start.
    for (long i = 0; i < kFrameCap && server.Heads().empty(); ++i) Frame(world);
    ASSERT_EQ(server.Heads().size(), 1u);
    Frame(world);
    EXPECT_TRUE(world.routines().IsRunning(routine)) << "held until the answer";
    server.Release();
    for (long i = 0; i < kFrameCap && world.routines().IsRunning(routine); ++i) Frame(world);
    EXPECT_FALSE(world.routines().IsRunning(routine));
    ASSERT_TRUE(reader.result->Succeeded());
    EXPECT_EQ(Split(reader.result->Body()), (Fields{{"a", "b"}}));
    EXPECT_TRUE(log.Texts().empty()) << "only the task logs";
}

}  // namespace
