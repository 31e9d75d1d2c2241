// The game's program: reads the command line and the settings file, opens the window and runs
// the frame loop until the window closes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/host/sdl/sdl_host.h"
#include "engine/io/file_system.h"
#include "engine/io/structured_reader.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace {

using namespace engine;

struct CommandLine {
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> settings;
    std::optional<WindowSize> size;
};

// The user's standard data folder: $XDG_DATA_HOME/harrowmere, else ~/.local/share/harrowmere.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "harrowmere";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/harrowmere";
}

int Fail(const std::string& line, int code = 1) {
    std::fprintf(stderr, "harrowmere: %s\n", line.c_str());
    return code;
}

// ---- the placeholder screen, until the game's own scenes take its place ----

class Panel : public ComponentBase<Panel, Graphic> {
protected:
    void PopulateMesh(Mesh& mesh) override {
        mesh.AddRect(Transform().LocalRect(), Color32::From(GetColor()));
    }
};

// Moves to where the screen was last touched or clicked, which shows that input lands where
// the picture is.
class TapMarker : public ComponentBase<TapMarker> {
protected:
    void Update() override {
        const Input& input = Runtime::Get().GetInput();
        std::optional<Vec2> at;
        if (input.GetMouseButtonDown(0)) at = input.MousePosition();
        for (const Touch& touch : input.Touches())
            if (touch.phase == TouchPhase::Began) at = touch.position;
        if (!at) return;
        const RectTransform& canvas = GetNode().Parent()->Transform();
        Transform().SetAnchoredPosition(canvas.InverseTransformPoint(*at) -
                                        canvas.LocalRect().Center());
    }
};

Node& AddPanel(Node& parent, std::string name, Color color, Vec2 size, Vec2 position) {
    Node& node = parent.AddChild(std::move(name));
    node.Transform().Place({0.5f, 0.5f}, size, position);
    node.AddComponent<Panel>().SetColor(color);
    return node;
}

void BuildPlaceholder(Scene& scene) {
    SceneManager::BuildBatch batch(scene.Manager());
    Node& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    Node& paper = root.AddChild("Paper");
    paper.Transform().Stretch();
    paper.AddComponent<Panel>().SetColor(Color::Hex(0xF6EEDC));
    AddPanel(root, "Header", Color::Hex(0x1F5F63), {1000, 220}, {0, 760});
    AddPanel(root, "Picture", Color::Hex(0xA9D8EA), {1000, 640}, {0, 260});
    AddPanel(root, "Coin", Color::Hex(0xE8B64C), {160, 160}, {-300, -380});
    AddPanel(root, "Play", Color::Hex(0xF0725A), {560, 200}, {0, -700});
    AddPanel(root, "Marker", Color::Hex(0x1F5F63), {60, 60}, {300, -380}).AddComponent<TapMarker>();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Harrowmere: find the differences between two pictures.", "harrowmere"};
    std::string dataDir, settings, size;
    cli.add_option("--data-dir", dataDir, "Folder of the player's records and caches");
    cli.add_option("--settings", settings, "JSON settings file")->check(CLI::ExistingFile);
    cli.add_option("--size", size, "Window size, as WIDTHxHEIGHT");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()), 2);
    }

    CommandLine options;
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    if (!size.empty()) {
        std::smatch match;
        static const std::regex kSize(R"((\d{2,5})x(\d{2,5}))");
        if (!std::regex_match(size, match, kSize))
            return Fail(fmt::format("--size wants WIDTHxHEIGHT, such as 540x960, not \"{}\"", size),
                        2);
        options.size = WindowSize{std::stoi(match[1]), std::stoi(match[2])};
    }
    if (!settings.empty()) {
        auto text = ReadFile(settings);
        if (!text) return Fail(fmt::format("cannot read the settings file {}", settings));
        auto json = ReadJson(AsText(*text));
        if (!json || !json->is_object())
            return Fail(fmt::format("the settings file {} is not a JSON object", settings));
        options.settings = settings;
    }
    if (auto created = CreateFolders(options.dataDir); !created)
        return Fail(fmt::format("cannot use the data folder {}: {}", options.dataDir.string(),
                                created.ErrorText()));

    auto host = SdlHost::Create({.size = options.size});
    if (!host) return Fail(host.ErrorText());
    Runtime runtime(**host, {.dataFolder = options.dataDir});
    runtime.AddSystem<UISystem>(runtime);
    runtime.Scenes().Register("Placeholder", BuildPlaceholder);
    (void)runtime.Scenes().LoadScene("Placeholder");
    return runtime.Run();
}
