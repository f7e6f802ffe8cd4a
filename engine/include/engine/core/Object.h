#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identity of a live object: a slot in the object table and the generation the
// slot had when the object took it. A destroyed object's slot gets a new
// generation, so old handles stop resolving.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

// Base of everything a weak reference can point at: scene objects, components, scenes.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ObjectHandle Handle() const { return handle_; }
    // False once the object has been destroyed (even while its memory still lingers
    // until the end of the frame).
    bool IsAlive() const;

    // Looks a handle up; nullptr when the object it named is gone.
    static Object* Resolve(ObjectHandle handle);
    static size_t LiveCount();

protected:
    // Called by the owner when the object is destroyed but before its memory is freed.
    void Invalidate();

private:
    ObjectHandle handle_;
    std::string name_;
};

}  // namespace engine
