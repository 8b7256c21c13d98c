// Runs a fuzz target over its corpus, and over seeded mutations of it, where no coverage-guided fuzzer is built in.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

constexpr int kBadUsage = 2;

// A file that cannot be opened reads as an empty string, which still counts as an input.
Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<Bytes> readCorpus(const std::vector<fs::path>& paths) {
    std::vector<Bytes> corpus;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            corpus.push_back(readFile(path));
            continue;
        }
        // The order of a directory walk is unspecified, so the same seed may mutate different
        // inputs on another file system.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
        }
    }
    return corpus;
}

/// Flips, overwrites, inserts, deletes, duplicates and truncates a few bytes, or splices two inputs.
Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937_64& random) {
    // A bound of 0 gives 0 instead of dividing by zero, so the sizes of empty inputs can be passed
    // in.
    const auto below = [&](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
    Bytes bytes = corpus[below(corpus.size())];
    static constexpr std::uint8_t kEdges[] = {0, 1, 0x7f, 0x80, 0xff, ',', '@', '{', '}', '-', '9'};
    const int changes = 1 + static_cast<int>(below(8));
    for (int change = 0; change < changes; ++change) {
        // `at` may equal the size, which lets inserts append. Flipping and overwriting need an
        // existing byte, so they check for it and otherwise change nothing.
        const std::size_t at = below(bytes.size() + 1);
        switch (below(7)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                if (at < bytes.size()) bytes[at] = static_cast<char>(kEdges[below(std::size(kEdges))]);
                break;
            case 2: bytes.insert(at, 1, static_cast<char>(random())); break;
            case 3: bytes.erase(at, below(16)); break;
            // `substr` copies up to 31 bytes before the insert starts, so the string is not read
            // while it is being shifted.
            case 4: bytes.insert(at, bytes.substr(below(bytes.size() + 1), below(32))); break;
            case 5: bytes.resize(at); break;
            default: {
                const Bytes& other = corpus[below(corpus.size())];
                // Joins the first `at` bytes to a tail of `other`, which may be the same corpus
                // entry. With "abcd", `at` 2 and the tail "yz", the result is "abyz".
                bytes = bytes.substr(0, at) + other.substr(below(other.size() + 1));
            }
        }
    }
    return bytes;
}

void run(const Bytes& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs this fuzz target over the corpus files and folders, then over mutations of them.");
    std::vector<fs::path> paths;
    int mutations = 0;
    std::uint64_t seed = 1;
    app.add_option("corpus", paths, "Files and folders of inputs")->required()->check(CLI::ExistingPath);
    app.add_option("--mutations", mutations, "How many mutated inputs to run")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", seed, "Of the mutations");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first, or asking for help
        // would end as bad usage with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", fs::path(argv[0]).filename().string(), error.what());
        return kBadUsage;
    }

    const std::vector<Bytes> corpus = readCorpus(paths);
    if (corpus.empty()) {
        fmt::print(stderr, "the corpus is empty\n");
        return 1;
    }
    for (const Bytes& bytes : corpus) run(bytes);
    // One generator serves all mutations, so each depends on those before it. Reproducing the last
    // one takes the same corpus order, seed and at least as many mutations.
    std::mt19937_64 random(seed);
    for (int mutation = 0; mutation < mutations; ++mutation) run(mutate(corpus, random));
    fmt::print("{} inputs and {} mutations ran\n", corpus.size(), mutations);
    return 0;
}
