#include "stage/ImageLoader.h"

#include <utility>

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

std::future<LoadedImage> ImageLoader::load(std::string bytes, size_t halvings) {
    std::packaged_task<LoadedImage()> task([bytes = std::move(bytes), halvings] {
        LoadedImage loaded{Image::decode(bytes), halvings};
        if (!loaded.image || halvings == 0) return loaded;
        loaded.halved = loaded.image->halved();
        for (size_t i = 1; i < halvings; ++i) loaded.halved = loaded.halved.halved();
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
