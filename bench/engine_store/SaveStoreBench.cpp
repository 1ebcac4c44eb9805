// Cost of the save store with a realistic save of 1,000 keys: one Save (serialise everything and
// replace the file atomically, fsync included), opening the file, and one typed Load.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SaveStore.h"

using namespace engine;

namespace {

constexpr int kKeys = 1000;

// A folder of its own under the temporary folder, removed at the end of the benchmark.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string Key(int i) {
    return fmt::format("element_{:04}", i);
}

// Ints, flags, names and id lists in equal shares, like a player's discoveries.
void Fill(SaveStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 4) {
            case 0:
                store.Save(Key(i), i);
                break;
            case 1:
                store.Save(Key(i), i % 3 == 0);
                break;
            case 2:
                store.Save(Key(i), fmt::format("element name {}", i));
                break;
            default:
                store.Save(Key(i), std::vector<int>{i, i + 1, i + 2});
                break;
        }
    }
}

void BM_SaveStoreSave1000Keys(benchmark::State& state) {
    BenchFolder dir;
    SaveStore store(dir.File("save.json"));
    Fill(store);
    int value = 0;
    for (auto _ : state) {
        if (!store.Save("coins", ++value)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveStoreSave1000Keys)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreOpen1000Keys(benchmark::State& state) {
    BenchFolder dir;
    const std::string path = dir.File("save.json");
    {
        SaveStore store(path);
        Fill(store);
    }
    for (auto _ : state) {
        SaveStore store(path);
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_SaveStoreOpen1000Keys)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreLoadFrom1000Keys(benchmark::State& state) {
    BenchFolder dir;
    SaveStore store(dir.File("save.json"));
    Fill(store);
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; i += 4) keys.push_back(Key(i));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Load(keys[next], -1));
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_SaveStoreLoadFrom1000Keys)->Unit(benchmark::kNanosecond);

}  // namespace
