// The program as a launcher runs it: its command line, the settings file it writes once it
// listens, and an orderly stop on SIGTERM.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// How a run ended: status is the exit code, or -1 when there was none, and output holds standard
// output and standard error together.
struct Outcome {
    int status;
    std::string output;
};

// Runs the program through the shell and reads until the pipe closes, so it returns only after the
// program has ended. The shell splits the arguments, so a value in them must hold no spaces or
// shell characters.
Outcome RunProgram(const std::string& arguments) {
    std::string command = fmt::format("{} {} 2>&1", BACKEND_PROGRAM, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose gives a wait status, from which an exit code can be taken only when WIFEXITED holds.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The process id keeps test programs that run at the same time apart. A folder left by an earlier
// process with the same id is removed first; the caller removes the new one at its end.
fs::path TemporaryFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / fmt::format("{}_{}", name, getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(BackendProgram, AnswersABadCommandLineWithOneLine) {
    for (const char* arguments : {"serve --port 70000", "serve --colour", "export", "fly",
                                  "export /tmp/x --levels zero", ""}) {
        Outcome run = RunProgram(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        // Exactly one newline rules out both a silent failure and a page of usage text.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1)
            << arguments << ": " << run.output;
    }
    for (const char* arguments : {"--help", "serve --help", "export --help"}) {
        Outcome run = RunProgram(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_NE(run.output.find("--"), std::string::npos) << arguments;
    }
    fs::path folder = TemporaryFolder("backend_bad_config");
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the program starts.
    std::ofstream(folder / "config.json") << "[1, 2]";
    struct Case {
        std::string arguments, expected;
    };
    // Valid JSON of the wrong type, a file that does not exist, and an events file in a folder
    // that does not exist.
    const Case files[] = {
        {fmt::format("serve --remote-config {}", (folder / "config.json").string()),
         "not a JSON object"},
        {fmt::format("serve --remote-config {}", (folder / "missing.json").string()),
         "cannot read"},
        {fmt::format("serve --events {}", (folder / "no" / "such" / "events.jsonl").string()),
         "cannot write the events file"},
    };
    for (const auto& c : files) {
        // A program that began to serve instead of failing would block this call, since the pipe
        // stays open until it ends.
        Outcome run = RunProgram(c.arguments);
        EXPECT_NE(run.status, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    fs::remove_all(folder);
}

TEST(BackendProgram, WritesTheSettingsOnceItListensAndStopsOnTerm) {
    fs::path folder = TemporaryFolder("backend_serve");
    fs::path settings = folder / "settings.json";
    std::ofstream(folder / "config.json") << R"({"main_level_timer": 45})";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Named strings keep the pointers given to execl valid until the program replaces this
        // process.
        std::string config = (folder / "config.json").string(), out = settings.string(),
                    events = (folder / "events.jsonl").string();
        execl(BACKEND_PROGRAM, BACKEND_PROGRAM, "serve", "--remote-config", config.c_str(),
              "--write-settings", out.c_str(), "--events", events.c_str(), nullptr);
        // Reached if execl fails. _exit ends the child at once, so it does not go on to run the
        // parent's remaining tests or exit handlers.
        _exit(127);
    }
    // The launcher's wait: the file appears whole, once the port is bound.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(settings) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(settings));
    // An extra permission bit for the group or others fails this as much as a missing one for the
    // owner.
    EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << "the file holds the token";
    auto json = nlohmann::json::parse(std::ifstream(settings));
    for (const char* key : {"content_host", "remote_config_url", "analytics_url", "analytics_token",
                            "probe_url", "site_url", "store_url", "ios_store_url"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    std::string host = json["content_host"];
    ASSERT_TRUE(host.starts_with("http://127.0.0.1:"));
    // The prefix checked above has 17 characters, so the rest starts at the port, and stoi stops
    // at the first character that is no digit: "8080/" gives 8080.
    int port = std::stoi(host.substr(17));
    httplib::Client client("127.0.0.1", port);
    auto config = client.Get("/config/remote_config.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(nlohmann::json::parse(config->body),
              nlohmann::json::parse(R"({"main_level_timer": 45})"));
    std::string analytics = json["analytics_url"];
    // The host setting ends in a slash, so the path is appended without one.
    EXPECT_EQ(analytics, host + "sdk/product-events");
    auto posted =
        client.Post("/sdk/product-events",
                    {{"Authorization", "Bearer " + json["analytics_token"].get<std::string>()}},
                    R"({"events": []})", "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // A process that SIGTERM kills outright fails WIFEXITED; to pass, the program must handle the
    // signal and exit with 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(folder);
}

TEST(BackendProgram, ExportsTheContentAsFiles) {
    fs::path folder = TemporaryFolder("backend_export");
    Outcome run = RunProgram(fmt::format("export {} --levels 2 --months 1", folder.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("exported"), std::string::npos);
    for (const char* file :
         {"Glimmora/BundlesAndroid/order_harrowmere2.json", "Glimmora/BundlesAndroid/1.corvane3d",
          "Glimmora/BundlesAndroid/2.corvane3d", "config/remote_config.json",
          "site/terms/index.html", "Glimmora/DailyQuestAndroid/daily_quest_config1.json"}) {
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    }
    // Level 3 lies just past the two levels asked for, so its absence shows that the limit holds.
    EXPECT_FALSE(fs::exists(folder / "Glimmora/BundlesAndroid/3.corvane3d"));
    int monthFiles = 0, dailyBundles = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder / "Glimmora/DailyChallengesAndroid")) {
        monthFiles += entry.path().extension() == ".json";
        dailyBundles += entry.path().extension() == ".corvane3d";
    }
    EXPECT_EQ(monthFiles, 1);
    // The shortest month has 28 days, so three bundles a day make at least 84 in whichever month
    // is exported.
    EXPECT_GE(dailyBundles, 28 * 3);
    fs::remove_all(folder);
}

}  // namespace
