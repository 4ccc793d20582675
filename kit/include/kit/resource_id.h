// The identifier of one of the program's resources.
#pragma once

namespace tallix {

// Names a resource of the program's own resource library: a dialog template, an icon.
class IResourceId {
public:
    explicit IResourceId(unsigned long id) : id_(id) {}
    unsigned long id() const { return id_; }

private:
    unsigned long id_;
};

}  // namespace tallix
