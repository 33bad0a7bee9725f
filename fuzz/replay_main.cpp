// Replays fuzz inputs without libFuzzer: each argument is a file, or a
// directory whose files are all replayed. Any difference aborts.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target that defines no initializer still links; its address is then null, which main
// tests before the call.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// Returns 1 so that the caller can add it to its count; a difference never comes back here, since
// the target aborts.
static int replay_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int a = 1; a < argc; ++a) {
        struct stat st;
        if (stat(argv[a], &st) != 0) {
            std::fprintf(stderr, "cannot read %s\n", argv[a]);
            return 1;
        }
        if (!S_ISDIR(st.st_mode)) {
            replayed += replay_file(argv[a]);
            continue;
        }
        DIR* dir = opendir(argv[a]);
        // The test on the first character skips "." and ".." and with them any hidden file.
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') replayed += replay_file(std::string(argv[a]) + "/" + entry->d_name);
        closedir(dir);
    }
    std::printf("replayed %d inputs\n", replayed);
    // A run that replayed nothing fails, so an empty directory or a missing argument cannot pass
    // for a good result.
    return replayed > 0 ? 0 : 1;
}
