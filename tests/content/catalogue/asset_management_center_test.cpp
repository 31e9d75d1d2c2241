/*
 * Runs the asset catalogue end to end against the scripted server. The fixture serves one
 * catalogue and one zip bundle, registers a template factory and initializes the center; the tests
 * then load, copy, count and unload assets by key. The center, the template registry and the
 * location lookup are reached through static calls, so the fixture's set-up has to be complete
 * before a test body asks for a key. Request counts show whether something came from the network
 * or was already there, and the files in the data folder show what was stored.
 */
#include "content/catalogue/asset_management_center.h"

#include <gtest/gtest.h>

#include "content/catalogue/asset_creator.h"
#include "content/catalogue/component_reference.h"
#include "content/content_fixture.h"
#include "engine/scene/component.h"
#include "foundation/lifecycle/templates.h"

namespace hm::AssetManagement {
namespace {

// Tells a real copy from an empty node: the default is 0 and the factory writes 3, so reading 3
// proves that the factory ran.
struct Mark : engine::ComponentBase<Mark> {
    int value = 0;
};

// The record that tuning.json is read into. Fields ties the JSON name "speed" to the member, so
// the two must stay in step.
struct Tuning {
    int speed = 0;
    static constexpr auto Fields = engine::Fields(engine::Field("speed", &Tuning::speed));
};

// A view reduced to the list of assets it depends on, which is what UnloadViewDependencies
// compares.
class Views : public IStaticContentDependenciesOwner {
public:
    explicit Views(std::vector<AssetReference> references) : _references(std::move(references)) {}
    std::vector<AssetReference> StaticContentReferences() const override { return _references; }

private:
    std::vector<AssetReference> _references;
};

class CatalogueTest : public ContentTest {
protected:
    CatalogueTest() {
        // The bundle is built before the catalogue is served, because Catalogue() writes
        // bundle.size() into its text; the other way round, the catalogue would announce a size of
        // 0.
        bundle = engine::MakeZip({{"tuning.json", R"({"speed":7})"}});
        server.Answer("/Catalogue/catalog.json", {.body = Catalogue("1")});
        server.Answer("/Catalogue/ui.zip", {.body = AsString(bundle)});
        Templates::Register("Test/Star", [](engine::Node& parent) -> engine::Node& {
            engine::Node& star = parent.AddChild("Star");
            star.AddComponent<Mark>().value = 3;
            return star;
        });
        // Initialization comes after the answers and the template are in place, since it fetches
        // the catalogue. It is an EXPECT because ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(Run(AssetManagementCenter::InitializeAsync()));
    }

    // Star and Tuning lie in the bundle "ui" and carry the label "ui"; Plain names the same
    // template as Star but no bundle, so it needs no download. The key parameter lets a test
    // change where the bundle claims to be.
    std::string Catalogue(const std::string& version, const std::string& key = "Catalogue/ui.zip") {
        return R"({"name":"main","version":")" + version + R"(","bundles":[{"name":"ui","key":")" +
               key + R"(","size":)" + std::to_string(bundle.size()) +
               R"(}],"entries":[{"key":"Star","id":"Test/Star","type":"template","bundle":"ui",
               "labels":["ui"]},{"key":"Tuning","id":"tuning.json","bundle":"ui","labels":["ui"]},
               {"key":"Plain","id":"Test/Star","type":"template"}]})";
    }

    // Run() waits for a value to appear, which a Task<> never yields; this turns reaching its end
    // into true.
    static engine::Task<bool> Completes(engine::Task<> task) {
        co_await std::move(task);
        co_return true;
    }

    Location Where(const std::string& key) {
        return ResourceLocationManager::GetResourceLocation(key);
    }

    engine::Bytes bundle;
    // Built after the base class, so the runtime it takes the scene from already exists.
    engine::Node& parent = runtime.Scenes().PersistentScene().CreateRoot("parent");
};

TEST_F(CatalogueTest, TemplatesLoadOnceAndTheirCopiesAreCountedPinnedAndReleased) {
    Location star = Where("Star");
    EXPECT_THROW(AssetManagementCenter::CreateAsset<Mark>(star, parent), std::logic_error)
        << "a copy of a template that was never loaded";
    EXPECT_TRUE(Run(Completes(AssetManagementCenter::LoadAssetAsync("Star"))));
    EXPECT_TRUE(Run(Completes(AssetManagementCenter::LoadAssetAsync("Star"))));
    // Two loads, one request: the second load is met by what the first one fetched.
    EXPECT_EQ(RequestsFor("/Catalogue/ui.zip"), 1u);

    Mark* first = AssetManagementCenter::CreateAsset<Mark>("Star", parent);
    // The creator remembers its own copy, so its UnloadAsset below is given no node, unlike the
    // static call.
    AssetCreator<Mark> creator("Star");
    Mark* second = creator.CreateAsset(parent);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->value, 3);
    // Both ways of copying feed one count per location: one from the static call and one from the
    // creator make 2.
    EXPECT_EQ(AssetManagementCenter::SpawnedCount(star), 2u);

    // The pin has to be set before the copies go. The count then falls from 2 to 0 while the
    // template stays loaded.
    AssetManagementCenter::RestrictAssetUnload("Star");
    AssetManagementCenter::UnloadAsset(&first->GetNode(), star, true);
    creator.UnloadAsset(true);
    EXPECT_EQ(AssetManagementCenter::SpawnedCount(star), 0u);
    EXPECT_TRUE(AssetManagementCenter::IsLoaded(star)) << "the last copy of a pinned template";

    AssetManagementCenter::RemoveUnloadAssetRestriction("Star");
    // Lifting the pin does not itself unload the template, or this call would throw as the first
    // one did.
    Mark* third = AssetManagementCenter::CreateAsset<Mark>(star, parent);
    ASSERT_TRUE(third);
    // Still a copy out: warned of, released all the same.
    AssetManagementCenter::UnloadAsset(star);
    EXPECT_FALSE(AssetManagementCenter::IsLoaded(star));
    EXPECT_THROW(AssetManagementCenter::CreateAsset<Mark>(star, parent), std::logic_error);

    // Asked for without a load: the copy loads its template itself.
    ComponentReference<Mark> reference("Plain");
    Mark* fourth = Run(reference.InstantiateAsync(&parent));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->value, 3);
    reference.ReleaseInstance(fourth);
    // The count is read one frame later, so the release need not be finished when ReleaseInstance
    // returns.
    runtime.Frame();
    EXPECT_EQ(AssetManagementCenter::SpawnedCount(Where("Plain")), 0u);
}

TEST_F(CatalogueTest, ALabelDownloadsItsBundlesOnceWithProgressAndDataReadsFromThem) {
    AssetDownloadManager& downloads = *AssetManagementCenter::DownloadManager();
    // Asking by the key of one entry answers the size of the whole bundle that holds it, not of
    // tuning.json alone.
    EXPECT_EQ(Run(downloads.GetDownloadSizeAsync(std::string("Tuning"))),
              static_cast<std::int64_t>(bundle.size()));
    std::vector<float> progress;
    auto track = [&progress](float part) { progress.push_back(part); };
    EXPECT_TRUE(Run(Completes(downloads.DownloadDependenciesAsync(std::string("ui"), track))));
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(Run(downloads.GetDownloadSizeAsync(std::string("Tuning"))), 0);

    // Emptied so that a call during the second download would show up; with everything already
    // stored there must be none.
    progress.clear();
    EXPECT_TRUE(Run(Completes(downloads.DownloadDependenciesAsync(std::string("ui"), track))));
    EXPECT_TRUE(progress.empty()) << "nothing left to fetch tells no progress";
    EXPECT_EQ(RequestsFor("/Catalogue/ui.zip"), 1u);

    // Data comes out of the bundle downloaded above, which is why the request count stays at 1.
    auto tuning = Run(AssetManagementCenter::LoadDataAssetAsync<Tuning>("Tuning"));
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 7);
    EXPECT_EQ(RequestsFor("/Catalogue/ui.zip"), 1u);
}

TEST_F(CatalogueTest, ViewsKeepWhatTheNextViewAlsoNeeds) {
    EXPECT_TRUE(Run(Completes(AssetManagementCenter::LoadAssetAsync(AssetReference{"Star"}))));
    Views closing({{"Star"}}), opening({{"Star"}}), elsewhere({});
    // Both views name Star, so closing one for the other must leave it loaded. Below, the next
    // view names nothing and the same call lets Star go.
    AssetManagementCenter::UnloadViewDependencies(&closing, &opening, nullptr);
    EXPECT_TRUE(AssetManagementCenter::IsLoaded(Where("Star")));
    AssetManagementCenter::UnloadViewDependencies(&closing, &elsewhere, nullptr);
    EXPECT_FALSE(AssetManagementCenter::IsLoaded(Where("Star")));
}

TEST_F(CatalogueTest, UpdatesAreFoundByVersionAndAHostileCatalogueIsRefused) {
    // The constructor stored version "1"; a different version is what makes the update fetch and
    // replace the catalogue.
    server.Answer("/Catalogue/catalog.json", {.body = Catalogue("2")});
    EXPECT_TRUE(Run(Completes(AssetManagementCenter::UpdateCatalogsAsync())));
    auto stored = engine::ReadFile(data / "Catalogue" / "catalog.json");
    ASSERT_TRUE(stored);
    // The quotes are part of the search, so a 2 among the digits of the bundle size does not count
    // as the version.
    EXPECT_NE(AsString(*stored).find("\"2\""), std::string::npos);

    // With the stored catalogue gone, a file found at the end could only come from the refused
    // initialization.
    std::filesystem::remove(data / "Catalogue" / "catalog.json");
    // A bundle key that climbs out of its folder spoils the whole catalogue: initialization
    // answers false and nothing is written.
    server.Answer("/Catalogue/catalog.json", {.body = Catalogue("3", "../../etc/passwd")});
    EXPECT_FALSE(Run(AssetManagementCenter::InitializeAsync()));
    EXPECT_FALSE(engine::Exists(data / "Catalogue" / "catalog.json"));
}

}  // namespace
}  // namespace hm::AssetManagement
