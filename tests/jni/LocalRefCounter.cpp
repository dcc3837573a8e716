/*
 * Sits between test code and the JVM by swapping the env's function table for a copy whose
 * reference-making, reference-freeing and Java-calling entries point at the static functions here.
 * Each of these forwards to the JVM's own table through real, then books the outcome on active,
 * the one installed counter. Books are kept per local frame, so pushing and popping frames moves
 * the tally the way the JVM does. While Java runs, inJava is above zero and nothing is booked. The
 * constructor installs the table and the destructor takes it out, so the object must outlive the
 * code it measures.
 */
#include "LocalRefCounter.h"

#include <algorithm>
#include <utility>

namespace jnitest {

namespace {

// The counter in front of the env; the tests use the JVM from one thread, one counter at a time.
LocalRefCounter* active = nullptr;
// The JVM's own table. The functions below must call through it: going through env would land in
// the counting table again and recurse without end.
const JNINativeInterface_* real = nullptr;

} // namespace

// The copy starts as the JVM's full table, so an entry not replaced below still goes straight to
// the JVM. The first frame stands for the one the thread is already in, taken as empty with room
// for 16.
LocalRefCounter::LocalRefCounter(JNIEnv* env)
    : env(env), original(env->functions), counting(*env->functions), frames{{0, DEFAULT_CAPACITY}}
{
    counting.FindClass = &FindClass;
    counting.GetObjectClass = &GetObjectClass;
    counting.GetObjectField = &GetObjectField;
    counting.GetStaticObjectField = &GetStaticObjectField;
    counting.GetObjectArrayElement = &GetObjectArrayElement;
    counting.NewString = &NewString;
    counting.NewStringUTF = &NewStringUTF;
    // Only the V and A forms are replaced: the C++ wrappers with "..." pack their arguments into a
    // va_list and call the V entry.
    counting.NewObjectV = &NewObjectV;
    counting.NewObjectA = &NewObjectA;
    counting.CallObjectMethodV = &CallObjectMethodV;
    counting.CallObjectMethodA = &CallObjectMethodA;
    counting.CallStaticObjectMethodV = &CallStaticObjectMethodV;
    counting.CallStaticObjectMethodA = &CallStaticObjectMethodA;
    counting.CallVoidMethodV = &CallVoidMethodV;
    counting.CallVoidMethodA = &CallVoidMethodA;
    counting.CallStaticVoidMethodV = &CallStaticVoidMethodV;
    counting.CallBooleanMethodV = &CallBooleanMethodV;
    counting.CallIntMethodV = &CallIntMethodV;
    counting.ExceptionOccurred = &ExceptionOccurred;
    counting.NewLocalRef = &NewLocalRef;
    counting.DeleteLocalRef = &DeleteLocalRef;
    counting.PushLocalFrame = &PushLocalFrame;
    counting.PopLocalFrame = &PopLocalFrame;
    counting.EnsureLocalCapacity = &EnsureLocalCapacity;
    // Both statics are set before the table goes in, because the replaced entries read them on
    // their first call.
    active = this;
    real = original;
    env->functions = &counting;
}

LocalRefCounter::~LocalRefCounter()
{
    // The JVM's table goes back first, so no call can reach a counting entry once active and real
    // are null.
    env->functions = original;
    active = nullptr;
    real = nullptr;
}

// Reads and resets in one step, so a test can check stage by stage. Frames keep their live counts:
// with 18 live in a room of 16 this returns 2, and one more reference then records 3.
long LocalRefCounter::TakeWorstOverCapacity()
{
    return std::exchange(worstOverCapacity, 0);
}

// Native methods that Java reaches during a call from here get frames of their own, freed on return.
bool LocalRefCounter::Counting()
{
    return active && active->inJava == 0;
}

// Books new references on the innermost frame. The worst value starts at 0 and only rises here, so
// frames with room to spare leave it alone: 16 live of 16 gives 0, the 17th gives 1.
void LocalRefCounter::Made(long count)
{
    made += count;
    Frame& frame = frames.back();
    frame.live += count;
    worstOverCapacity = std::max(worstOverCapacity, frame.live - frame.capacity);
}

// Null means the call made no reference, so it is passed on uncounted. Where the argument is an
// InJava call, that has already ended here, so the reference it returns is counted for the caller.
template <typename Ref> Ref LocalRefCounter::Count(Ref ref)
{
    if (ref && Counting()) {
        active->Made(1);
    }
    return ref;
}

// Runs a call into Java with the count held, so the native methods it reaches do not count.
template <typename Call> auto LocalRefCounter::InJava(Call call)
{
    // A depth rather than a flag: a native method reached from Java may call Java again, and the
    // inner return must not switch counting back on.
    active->inJava += 1;
    // The destructor lowers the depth after the call's result is made, which lets one return
    // statement serve both void and value calls.
    struct Leave
    {
        ~Leave() { active->inJava -= 1; }
    } leave;
    return call();
}

jclass LocalRefCounter::FindClass(JNIEnv* env, const char* name)
{
    // Looking up a class can run a class loader's Java code, so it is held like a method call.
    return Count(InJava([&] { return real->FindClass(env, name); }));
}

jclass LocalRefCounter::GetObjectClass(JNIEnv* env, jobject object)
{
    return Count(real->GetObjectClass(env, object));
}

jobject LocalRefCounter::GetObjectField(JNIEnv* env, jobject object, jfieldID field)
{
    return Count(real->GetObjectField(env, object, field));
}

jobject LocalRefCounter::GetStaticObjectField(JNIEnv* env, jclass type, jfieldID field)
{
    return Count(real->GetStaticObjectField(env, type, field));
}

jobject LocalRefCounter::GetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index)
{
    return Count(real->GetObjectArrayElement(env, array, index));
}

jstring LocalRefCounter::NewString(JNIEnv* env, const jchar* units, jsize length)
{
    return Count(real->NewString(env, units, length));
}

jstring LocalRefCounter::NewStringUTF(JNIEnv* env, const char* text)
{
    return Count(real->NewStringUTF(env, text));
}

jobject LocalRefCounter::NewObjectV(JNIEnv* env, jclass type, jmethodID method, va_list args)
{
    return Count(InJava([&] { return real->NewObjectV(env, type, method, args); }));
}

jobject LocalRefCounter::NewObjectA(JNIEnv* env, jclass type, jmethodID method, const jvalue* args)
{
    return Count(InJava([&] { return real->NewObjectA(env, type, method, args); }));
}

jobject LocalRefCounter::CallObjectMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    return Count(InJava([&] { return real->CallObjectMethodV(env, object, method, args); }));
}

jobject LocalRefCounter::CallObjectMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args)
{
    return Count(InJava([&] { return real->CallObjectMethodA(env, object, method, args); }));
}

jobject LocalRefCounter::CallStaticObjectMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args)
{
    return Count(InJava([&] { return real->CallStaticObjectMethodV(env, type, method, args); }));
}

jobject LocalRefCounter::CallStaticObjectMethodA(JNIEnv* env, jclass type, jmethodID method,
                                                 const jvalue* args)
{
    return Count(InJava([&] { return real->CallStaticObjectMethodA(env, type, method, args); }));
}

void LocalRefCounter::CallVoidMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    // Nothing comes back to count, but the hold is still needed for native methods that the Java
    // code calls.
    InJava([&] { real->CallVoidMethodV(env, object, method, args); });
}

void LocalRefCounter::CallVoidMethodA(JNIEnv* env, jobject object, jmethodID method, const jvalue* args)
{
    InJava([&] { real->CallVoidMethodA(env, object, method, args); });
}

void LocalRefCounter::CallStaticVoidMethodV(JNIEnv* env, jclass type, jmethodID method, va_list args)
{
    InJava([&] { real->CallStaticVoidMethodV(env, type, method, args); });
}

jboolean LocalRefCounter::CallBooleanMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    return InJava([&] { return real->CallBooleanMethodV(env, object, method, args); });
}

jint LocalRefCounter::CallIntMethodV(JNIEnv* env, jobject object, jmethodID method, va_list args)
{
    return InJava([&] { return real->CallIntMethodV(env, object, method, args); });
}

jthrowable LocalRefCounter::ExceptionOccurred(JNIEnv* env)
{
    // Each call with an exception pending makes a new local reference, which the caller has to
    // free like any other.
    return Count(real->ExceptionOccurred(env));
}

jobject LocalRefCounter::NewLocalRef(JNIEnv* env, jobject ref)
{
    return Count(real->NewLocalRef(env, ref));
}

void LocalRefCounter::DeleteLocalRef(JNIEnv* env, jobject ref)
{
    if (ref && Counting()) {
        // Deletions made by native methods under a Java call skip this branch and are carried out
        // even while dropping is on.
        if (active->deletesDropped) {
            return; // the reference stays, in the JVM and in the count
        }
        active->deleted += 1;
        long& live = active->frames.back().live;
        // Without the floor, deleting a reference this frame never counted, such as one made
        // before the counter, would leave -1 and hide one later reference from the capacity check.
        live = std::max(0L, live - 1);
    }
    real->DeleteLocalRef(env, ref);
}

jint LocalRefCounter::PushLocalFrame(JNIEnv* env, jint capacity)
{
    const jint result = real->PushLocalFrame(env, capacity);
    // A failed push makes no frame in the JVM, so none is added here either. The new frame starts
    // empty: with a capacity of 4, its fifth live reference is one over.
    if (result == JNI_OK && Counting()) {
        active->frames.push_back({0, capacity});
    }
    return result;
}

// Popping frees every reference the frame held; the result, if any, comes back as one in the frame below.
jobject LocalRefCounter::PopLocalFrame(JNIEnv* env, jobject result)
{
    // The first frame is never popped, so frames.back() stays valid.
    if (Counting() && active->frames.size() > 1) {
        // Only what is still live is added, as single deletions are already in deleted. With 5
        // made and 2 deleted, popping adds 3 and the frame nets to zero.
        active->deleted += active->frames.back().live;
        active->frames.pop_back();
    }
    // Counted after pop_back, so the surviving reference lands in the outer frame.
    return Count(real->PopLocalFrame(env, result));
}

jint LocalRefCounter::EnsureLocalCapacity(JNIEnv* env, jint capacity)
{
    const jint result = real->EnsureLocalCapacity(env, capacity);
    if (result == JNI_OK && Counting()) {
        Frame& frame = active->frames.back();
        // The request is for that many references on top of those live, and it never shrinks the
        // room. With 10 live of 16, asking for 20 gives 30, while asking for 4 gives 14 and leaves
        // 16.
        frame.capacity = std::max(frame.capacity, frame.live + capacity);
    }
    return result;
}

} // namespace jnitest
