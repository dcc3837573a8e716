#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// Base of everything a weak handle can point at: scene objects and components. The life token dies
// with the object, so every handle to it reads as none afterwards.
class Object
{
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) : lifeToken(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return lifeToken; }

private:
    std::shared_ptr<const void> lifeToken = std::make_shared<char>(0);
};

class WeakBase;

// While a hierarchy is being copied, every handle copied along with it is noted here; once the copy is
// complete, handles that point into the original are pointed at the matching copies.
class CloneContext
{
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Active();
    void Map(const Object& original, Object& copy) { copies[&original] = &copy; }
    void Note(WeakBase* handle) { handles.insert(handle); }
    void Forget(WeakBase* handle) { handles.erase(handle); }
    // Points noted handles at the copies and ends the context's collection.
    void Remap();

private:
    std::unordered_map<const Object*, Object*> copies;
    std::unordered_set<WeakBase*> handles;
    CloneContext* previous = nullptr;
};

class WeakBase
{
public:
    WeakBase() = default;
    explicit WeakBase(const Object* target)
        : target(const_cast<Object*>(target)),
          token(target ? target->LifeToken() : std::weak_ptr<const void>())
    {
    }
    WeakBase(const WeakBase& other) : target(other.target), token(other.token) { NoteForClone(); }
    WeakBase& operator=(const WeakBase& other)
    {
        target = other.target;
        token = other.token;
        NoteForClone();
        return *this;
    }
    ~WeakBase()
    {
        if (CloneContext* context = CloneContext::Active()) {
            context->Forget(this);
        }
    }

    bool IsAlive() const { return target != nullptr && !token.expired(); }
    Object* RawTarget() const { return IsAlive() ? target : nullptr; }
    void Reset(const Object* newTarget)
    {
        target = const_cast<Object*>(newTarget);
        token = newTarget ? newTarget->LifeToken() : std::weak_ptr<const void>();
    }

private:
    void NoteForClone()
    {
        if (CloneContext* context = CloneContext::Active()) {
            context->Note(this);
        }
    }

    Object* target = nullptr;
    std::weak_ptr<const void> token;
};

// A reference that can outlive its target: it reads as none once the target is destroyed.
template <class T> class Weak : public WeakBase
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : WeakBase(target) {}
    Weak(T& target) : WeakBase(&target) {}
    template <class U> Weak(const Weak<U>& other) : WeakBase(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(RawTarget()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
};

} // namespace engine
