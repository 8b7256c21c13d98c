#include "stage/ImageLoader.h"

#include <utility>
#include <vector>

namespace pennant {

ImageLoader::ImageLoader() : thread_([this] { work(); }) {}

ImageLoader::~ImageLoader() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_one();
    thread_.join();
}

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

std::future<LoadedImage> ImageLoader::load(std::string bytes, PixelSize size, size_t halvings) {
    Image image(size.width, size.height);
    std::vector<Image> levels;
    for (size_t i = 0; i < halvings; ++i) {
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
        levels.emplace_back(size.width, size.height);
    }
    std::packaged_task<LoadedImage()> task(
        [bytes = std::move(bytes), image = std::move(image), levels = std::move(levels), halvings]() mutable {
            LoadedImage loaded{std::nullopt, halvings};
            if (!Image::decode(bytes, image)) return loaded;
            const Image* larger = &image;
            for (Image& level : levels) {
                larger->halveInto(level);
                larger = &level;
            }
            if (!levels.empty()) loaded.halved = std::move(levels.back());
            loaded.image = std::move(image);
            return loaded;
        });
    std::future<LoadedImage> result = task.get_future();
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    woken_.notify_one();
    return result;
}

void ImageLoader::work() {
    for (;;) {
        std::packaged_task<LoadedImage()> task;
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // What is still queued is dropped: its waiters are gone with the program.
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}

}  // namespace pennant
