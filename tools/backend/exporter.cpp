/*
 * Writes every key of the catalogue to disk with a pool of threads while the calling thread prints
 * progress. The workers share one list of keys and take the next index from an atomic counter, so
 * no key is written twice and slow ones do not hold up the rest. They look up objects
 * concurrently, which the catalogue has to allow. A failed key is counted and the export goes on.
 */
#include "exporter.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "file_output.h"

namespace backend {

std::filesystem::path FileOfKey(const std::filesystem::path& folder, const std::string& key) {
    // The empty test comes first because back() needs a character. A key "a/" gives
    // folder/a/index.html.
    return !key.empty() && key.back() == '/' ? folder / key / "index.html" : folder / key;
}

bool ExportCatalogue(const ContentCatalogue& catalogue, const ExportOptions& options,
                     std::ostream& progress) {
    std::vector<std::string> keys = catalogue.Keys(options.months, options.current);
    std::atomic<size_t> next = 0, done = 0, failed = 0;
    std::mutex reportMutex;
    std::string firstProblem;
    auto work = [&] {
        for (size_t i = next++; i < keys.size(); i = next++) {
            auto object = catalogue.Find(keys[i]);
            std::string problem =
                object && !object->complete ? fmt::format("{} could not be drawn", keys[i])
                : object                    ? WriteFileAtomically(
                               FileOfKey(options.folder, keys[i]),
                               std::string_view(reinterpret_cast<const char*>(object->body.data()),
                                                                   object->body.size()))
                         : fmt::format("nothing to write for {}", keys[i]);
            if (!problem.empty()) {
                std::lock_guard lock(reportMutex);
                // The lock makes the count and the text change together, so only the first failure
                // sets firstProblem.
                if (failed++ == 0) firstProblem = problem;
            }
            ++done;
        }
    };
    // hardware_concurrency may answer 0 when it cannot tell; one worker is the least that lets the
    // wait below end.
    unsigned count =
        options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    pool.reserve(count);
    for (unsigned t = 0; t < count; ++t) pool.emplace_back(work);
    auto report = [&] {
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        progress << fmt::format("\rexported {} of {} files in {:.1f} s", done.load(), keys.size(),
                                seconds)
                 << std::flush;
    };
    while (done < keys.size()) {
        report();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // After the joins no worker can still touch firstProblem, so it is read below without the
    // lock.
    for (auto& thread : pool) thread.join();
    report();
    progress << "\n";
    if (failed > 0) {
        progress << fmt::format("{} files failed; the first: {}\n", failed.load(), firstProblem);
    }
    return failed == 0;
}

}  // namespace backend
