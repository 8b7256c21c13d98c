#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "stage/Image.h"

namespace pennant {

/// An image file decoded, and the copy of it that is to be drawn.
struct LoadedImage {
    /// Nothing if the file is damaged or not of the size expected.
    std::optional<Image> image;
    /// The image halved so many times; left empty when that is none.
    size_t halvings = 0;
    Image halved;
};

/// Decodes image files on a thread of its own, so that a screen can have its pictures ready before it shows them.
class ImageLoader {
public:
    ImageLoader();
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// The one that textures share.
    static ImageLoader& shared();

    /// What `Image::decode` makes of the bytes of an image that size, and that halved, once the requests before it
    /// are done. The pixels are allocated by the caller's thread, which keeps them in the caller's memory pool.
    std::future<LoadedImage> load(std::string bytes, PixelSize size, size_t halvings);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<std::packaged_task<LoadedImage()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pennant
