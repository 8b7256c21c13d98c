/*
 * Runs image work on a few threads fed from one queue, in the order asked. `enqueue`, `halve` and
 * `make` each wrap their work in a task, `submit` queues it and wakes a loader, and `work` runs
 * it, with the result coming back through the future in `Pending`. `take` may pull a task that is
 * still queued back out and run it on the caller's thread. `mutex_` guards the queue, the counts
 * and the flags, and is not held while a task runs.
 */
#include "stage/ImageLoader.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "base/Files.h"
#include "stage/Atlas.h"

namespace pennant {

ImageLoader::ImageLoader(unsigned threads) {
    // The core count may be reported as 0. Raising it to 2 leaves at least one spare core, so the
    // upper bound of the clamp never falls below its lower one: 8 cores give 7, and 0 gives 1.
    const unsigned spareCores = std::max(std::thread::hardware_concurrency(), 2u) - 1;
    for (unsigned loader = 0; loader < std::clamp(threads, 1u, spareCores); ++loader)
        threads_.emplace_back([this] { work(); });
}

ImageLoader::~ImageLoader() {
    {
        // Set under the lock, so that a loader between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    // A loader in the middle of a task finishes it first, so this can block for as long as that
    // takes.
    for (std::thread& thread : threads_) thread.join();
}

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

bool ImageLoader::Pending::isReady() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ImageLoader::hold(bool held) {
    {
        const std::scoped_lock lock(mutex_);
        held_ = held;
    }
    // All are woken, as several tasks may have gathered while the loaders were held.
    woken_.notify_all();
}

bool ImageLoader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // Tasks that `take` ran itself are not counted as finished here.
    const bool hadWork = busy_ > 0 || !queue_.empty() || std::exchange(finishedSinceWait_, 0) > 0;
    idle_.wait(lock, [this] { return busy_ == 0 && queue_.empty(); });
    finishedSinceWait_ = 0;
    return hadWork;
}

bool ImageLoader::isIdle() {
    const std::scoped_lock lock(mutex_);
    return busy_ == 0 && queue_.empty();
}

LoadedImage ImageLoader::Pending::take() {
    // Only one side gets the task, as a packaged task may run only once. If a loader has it, `get`
    // below waits for that loader. `get` also uses up the future, so `take` is for one call only.
    if (loader_->withdraw(task_)) (*task_)();
    task_.reset();
    return result_.get();
}

ImageLoader::Pending ImageLoader::load(std::string bytes, PixelSize size, size_t halvings) {
    return enqueue([bytes = std::move(bytes)]() mutable { return std::move(bytes); }, size, halvings, false);
}

ImageLoader::Pending ImageLoader::loadFile(std::filesystem::path file, PixelSize size, size_t halvings,
                                           bool keepWhole) {
    return enqueue([file = std::move(file)] { return readFile(file).value_or(""); }, size, halvings, keepWhole);
}

ImageLoader::Pending ImageLoader::enqueue(std::function<std::string()> read, PixelSize size, size_t halvings,
                                          bool keepWhole) {
    // With the whole image, each size between is made on the way; without it, the file is decoded straight to the
    // size asked for.
    std::vector<Image> levels;
    if (keepWhole || halvings == 0) levels.push_back(Image::unfilled(size.width, size.height));
    for (size_t i = 0; i < halvings; ++i) {
        // Rounded up, so that a side never reaches 0: 101 by 50 becomes 51 by 25, then 26 by 13.
        // With the whole kept, all three are allocated; without it, just the last.
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
        if (keepWhole || i + 1 == halvings) levels.push_back(Image::unfilled(size.width, size.height));
    }
    // Whoever keeps the whole of an image decoded whole also places the image: the copy is made beside the
    // decoding rather than in the frame that places it, where a large one costs more than the rest of that frame.
    // Its memory is taken here, as the levels' is, and filled by the loader.
    Image copy = keepWhole && halvings == 0 ? Image::unfilled(size.width, size.height) : Image();
    const size_t decodedHalvings = keepWhole ? 0 : halvings;
    auto task = std::make_shared<Task>([read = std::move(read), levels = std::move(levels), copy = std::move(copy),
                                        halvings, decodedHalvings]() mutable {
        LoadedImage loaded{std::nullopt, halvings};
        // The front level is the full size if the whole is kept, and otherwise the one size asked
        // for. On failure the result has no image but still tells the halvings.
        if (!Image::decode(read(), levels.front(), decodedHalvings)) return loaded;
        for (size_t i = 1; i < levels.size(); ++i) levels[i - 1].halveInto(levels[i]);
        loaded.image = std::move(levels.back());
        // With a single level, front and back are the same image, which has just been moved away.
        if (levels.size() > 1) loaded.whole = std::move(levels.front());
        if (!copy.pixels.empty()) {
            std::ranges::copy(loaded.image->pixels, copy.pixels.begin());
            loaded.whole = std::move(copy);
        }
        describePixels(loaded.described, *loaded.image);
        return loaded;
    });
    return submit(std::move(task));
}

ImageLoader::Pending ImageLoader::halve(Image whole, size_t halvings) {
    std::vector<Image> levels;
    PixelSize size{whole.width, whole.height};
    for (size_t i = 0; i < halvings; ++i) {
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
        levels.push_back(Image::unfilled(size.width, size.height));
    }
    auto task = std::make_shared<Task>([whole = std::move(whole), levels = std::move(levels), halvings]() mutable {
        // The first halving reads the whole, and each later one reads the level before it.
        for (size_t i = 0; i < levels.size(); ++i) (i == 0 ? whole : levels[i - 1]).halveInto(levels[i]);
        LoadedImage loaded{std::nullopt, halvings};
        // Without halvings the image has to be a copy, as the whole itself is moved out next.
        loaded.image = levels.empty() ? whole : std::move(levels.back());
        loaded.whole = std::move(whole);
        describePixels(loaded.described, *loaded.image);
        return loaded;
    });
    return submit(std::move(task));
}

ImageLoader::Pending ImageLoader::make(std::function<LoadedImage()> making) {
    return submit(std::make_shared<Task>(std::move(making)));
}

ImageLoader::Pending ImageLoader::submit(std::shared_ptr<Task> task) {
    Pending pending;
    pending.loader_ = this;
    // Both the future and the shared pointer are taken before the task is queued, since a loader
    // may start on it at once.
    pending.result_ = task->get_future();
    pending.task_ = task;
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    woken_.notify_one();
    return pending;
}

bool ImageLoader::withdraw(const std::shared_ptr<Task>& task) {
    const std::scoped_lock lock(mutex_);
    // Found by pointer, not by content. Loaders take tasks out under the same lock, so a task
    // still here has not been started.
    const auto queued = std::ranges::find(queue_, task);
    if (queued == queue_.end()) return false;
    queue_.erase(queued);
    return true;
}

void ImageLoader::work() {
    for (;;) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock(mutex_);
            // Stopping comes before holding, so that loaders that are held can still be shut down.
            woken_.wait(lock, [this] { return stopping_ || (!held_ && !queue_.empty()); });
            // What is still queued is dropped: its waiters are gone with the program.
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
            // Raised under the lock that took the task out, so that nobody sees an empty queue and
            // no busy loader while it is about to run.
            ++busy_;
        }
        (*task)();
        {
            const std::scoped_lock lock(mutex_);
            // Lowered only after the task has run, so its result is ready by the time the loader
            // counts as idle.
            --busy_;
            ++finishedSinceWait_;
        }
        idle_.notify_all();
    }
}

}  // namespace pennant
