// Memory that faults where a correct function never goes: bytes placed right
// before a page with no access (an over-read or overrun faults at once), and
// optionally made read-only (a write faults).
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ptbr_test {

class GuardedBytes {
public:
    explicit GuardedBytes(std::size_t size) : size_(size) {
        const std::size_t page = page_size();
        const std::size_t usable = (size + page - 1) / page * page;
        mapped_ = usable + page;
        base_ = static_cast<char*>(map(mapped_));
        protect(base_ + usable, page, no_access);
        data_ = base_ + usable - size;
        usable_ = usable;
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes() { unmap(base_, mapped_); }

    char* data() { return data_; }
    std::size_t size() const { return size_; }

    // An empty text has no page of its own: nothing to protect (and
    // qemu-user refuses a zero-length mprotect).
    void make_read_only() {
        if (usable_ != 0) protect(base_, usable_, read_only);
    }

private:
#if defined(_WIN32)
    static constexpr DWORD no_access = PAGE_NOACCESS;
    static constexpr DWORD read_only = PAGE_READONLY;
    static std::size_t page_size() {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return info.dwPageSize;
    }
    static void* map(std::size_t bytes) {
        void* base = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (base == nullptr) throw std::runtime_error("VirtualAlloc failed");
        return base;
    }
    static void protect(char* at, std::size_t bytes, DWORD access) {
        DWORD before;
        if (!VirtualProtect(at, bytes, access, &before))
            throw std::runtime_error("VirtualProtect failed");
    }
    static void unmap(char* base, std::size_t) { VirtualFree(base, 0, MEM_RELEASE); }
#else
    static constexpr int no_access = PROT_NONE;
    static constexpr int read_only = PROT_READ;
    static std::size_t page_size() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }
    static void* map(std::size_t bytes) {
        void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::runtime_error("mmap failed");
        return base;
    }
    static void protect(char* at, std::size_t bytes, int access) {
        if (mprotect(at, bytes, access) != 0) throw std::runtime_error("mprotect failed");
    }
    static void unmap(char* base, std::size_t bytes) { munmap(base, bytes); }
#endif

    std::size_t size_;
    std::size_t mapped_ = 0;
    std::size_t usable_ = 0;
    char* base_ = nullptr;
    char* data_ = nullptr;
};

// A NUL-terminated text whose NUL is the last readable byte, on read-only pages.
class GuardedText {
public:
    explicit GuardedText(std::string_view text) : bytes_(text.size() + 1) {
        std::memcpy(bytes_.data(), text.data(), text.size());
        bytes_.data()[text.size()] = '\0';
        bytes_.make_read_only();
    }
    const char* c_str() { return bytes_.data(); }

private:
    GuardedBytes bytes_;
};

}  // namespace ptbr_test
