// Memory that faults where a correct function never goes: bytes placed right
// before a page with no access (an over-read or overrun faults at once), and
// optionally made read-only (a write faults).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ptbr_test {

class GuardedBytes {
public:
    explicit GuardedBytes(std::size_t size) : size_(size) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t usable = (size + page - 1) / page * page;
        mapped_ = usable + page;
        void* base = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::runtime_error("mmap failed");
        base_ = static_cast<char*>(base);
        if (mprotect(base_ + usable, page, PROT_NONE) != 0)
            throw std::runtime_error("mprotect failed");
        data_ = base_ + usable - size;
        usable_ = usable;
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes() { munmap(base_, mapped_); }

    char* data() { return data_; }
    std::size_t size() const { return size_; }

    // An empty block has no page of its own (qemu-user refuses a zero length).
    void make_read_only() {
        if (usable_ != 0 && mprotect(base_, usable_, PROT_READ) != 0)
            throw std::runtime_error("mprotect failed");
    }

private:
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
