#pragma once

#include <sqlite3.h>

#include <cstring>

namespace enginetest {

// SQLite's own file layer with a fault switched on, made the default while it lives: every database
// opened meanwhile meets a full disk (each write, resize or shared-memory map fails as the system's
// would) or files the process may only read (a read-write open gets a read-only file, as SQLite does
// on a file without write permission, and nothing new can be created).
class FaultyVfs
{
public:
    enum class Fault
    {
        DISK_FULL,
        READ_ONLY
    };

    explicit FaultyVfs(Fault fault)
    {
        current = this;
        this->fault = fault;
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "gridlight-faulty";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = &Open;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FaultyVfs()
    {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        current = nullptr;
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static bool IsFull() { return current->fault == Fault::DISK_FULL; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File* own = reinterpret_cast<File*>(file);
        own->base.pMethods = nullptr;
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        if (current->fault == Fault::READ_ONLY) {
            if ((flags & SQLITE_OPEN_CREATE) && !(flags & SQLITE_OPEN_MAIN_DB)) {
                return SQLITE_CANTOPEN; // no new journal files in a folder we may not write
            }
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int status = current->real->xOpen(current->real, name, own->real, flags, outFlags);
        if (status != SQLITE_OK) {
            return status;
        }
        current->methods = *own->real->pMethods;
        current->methods.xClose = &Close;
        current->methods.xRead = [](sqlite3_file* f, void* data, int n, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, n, offset);
        };
        current->methods.xWrite = [](sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
            return IsFull() ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), data, n, offset);
        };
        current->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return IsFull() ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
        };
        current->methods.xSync = [](sqlite3_file* f, int flags) {
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        current->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        current->methods.xLock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xLock(Real(f), level);
        };
        current->methods.xUnlock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xUnlock(Real(f), level);
        };
        current->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        current->methods.xFileControl = [](sqlite3_file* f, int op, void* argument) {
            return Real(f)->pMethods->xFileControl(Real(f), op, argument);
        };
        current->methods.xSectorSize = [](sqlite3_file* f) {
            return Real(f)->pMethods->xSectorSize(Real(f));
        };
        current->methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        current->methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                                      void volatile** out) {
            // A read-only file gets no shared memory either, so SQLite reads without it or not at all.
            return IsFull() || current->fault == Fault::READ_ONLY
                       ? SQLITE_IOERR_SHMSIZE
                       : Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
        };
        current->methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        current->methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        current->methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        current->methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, n, out);
        };
        current->methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
        };
        own->base.pMethods = &current->methods;
        return SQLITE_OK;
    }

    static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }

    static inline FaultyVfs* current = nullptr;
    Fault fault;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{}; // the real file's, with the faults in between
};

} // namespace enginetest
