// A handle to a loaded icon.
#pragma once

#include <memory>

namespace tallix {

class IconImage;

// A loaded icon. Copies share the image; a default-constructed handle holds none.
class IPointerHandle {
public:
    IPointerHandle() = default;
    explicit IPointerHandle(std::shared_ptr<const IconImage> image) : image_(std::move(image)) {}

    bool isValid() const { return image_ != nullptr; }
    const IconImage* image() const { return image_.get(); }

private:
    std::shared_ptr<const IconImage> image_;
};

}  // namespace tallix
