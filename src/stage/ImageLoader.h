#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "stage/DrawList.h"
#include "stage/Image.h"

namespace pennant {

/// An image file decoded at the size at which it is to be drawn.
struct LoadedImage {
    /// The image halved so many times; nothing if the file is damaged or not of the size expected.
    std::optional<Image> image;
    size_t halvings = 0;
    /// The image at full size as well, where it was asked for: beside a halved one, or a copy of a whole one.
    Image whole;
    /// What `describePixels` tells of `image`, worked out beside the decoding: it reads every pixel, which the
    /// frame that places the image need not.
    Region described;
};

/// Decodes image files on threads of its own, so that a screen can have its pictures ready before it shows them.
class ImageLoader {
    using Task = std::packaged_task<LoadedImage()>;

public:
    /// An image on its way.
    class Pending {
    public:
        bool valid() const { return result_.valid(); }
        /// Whether `take` would return at once.
        bool isReady() const;
        /// Blocks until a loader has decoded it.
        void wait() const { result_.wait(); }
        /// The image, at once if it is ready; decoded on this thread if no loader has started on it yet, which
        /// spares the caller the wait behind what was asked for before it.
        LoadedImage take();

    private:
        friend class ImageLoader;
        ImageLoader* loader_ = nullptr;
        std::shared_ptr<Task> task_;
        std::future<LoadedImage> result_;
    };

    /// With as many loaders as `threads`, but no more than the cores beside the caller's; with at least one.
    explicit ImageLoader(unsigned threads = kMostLoaders);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// Enough to decode a screen's pictures while the game goes on, and to share its first frame's with the game.
    static constexpr unsigned kMostLoaders = 2;

    /// The one that textures share.
    static ImageLoader& shared();

    /// What `Image::decode` makes of the bytes of an image that size, halved so many times, once the requests before
    /// it are done. The pixels are allocated by the caller's thread, which keeps them in the caller's memory pool.
    Pending load(std::string bytes, PixelSize size, size_t halvings);
    /// Like `load`, with the file read by the loader too, and the whole image too if asked; a file that cannot be
    /// read gives what damaged bytes do.
    Pending loadFile(std::filesystem::path file, PixelSize size, size_t halvings, bool keepWhole = false);
    /// The image halved so many times, once the requests before it are done, with the whole handed back beside it.
    Pending halve(Image whole, size_t halvings);
    /// What `making` makes, once the requests before it are done. It must touch nothing that the caller's thread uses.
    Pending make(std::function<LoadedImage()> making);
    /// Blocks until every image asked for has been decoded; false if none was on its way or has been decoded since
    /// the last wait. For pictures of the game that must show everything, such as tests.
    bool waitUntilIdle();
    /// Whether every image asked for has been decoded, without waiting.
    bool isIdle();
    /// While held, the loaders start on nothing new: for tests that look at a frame before its pictures are ready.
    void hold(bool held);

private:
    Pending enqueue(std::function<std::string()> read, PixelSize size, size_t halvings, bool keepWhole);
    Pending submit(std::shared_ptr<Task> task);
    void work();
    /// Takes the task out of the queue; false if a loader has it already.
    bool withdraw(const std::shared_ptr<Task>& task);

    std::mutex mutex_;
    std::condition_variable woken_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<Task>> queue_;
    int busy_ = 0;
    int finishedSinceWait_ = 0;
    bool stopping_ = false;
    bool held_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace pennant
