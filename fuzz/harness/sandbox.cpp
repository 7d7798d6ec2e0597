/*
 * Gives fuzzers a watched scratch folder and turns broken promises into aborts. Files go through
 * `Folder::write`, which first checks for foreign changes and then discards the notices of its
 * own, so a notice that turns up later means that the code under test wrote something. The entry
 * point checks for such notices once more after each input.
 */
#include "harness/sandbox.h"

#include <sys/inotify.h>

#include <cstdio>
#include <exception>

#include "common/recorded_platform.h"
#include "common/scratch_folder.h"

namespace zuv::fuzz {
namespace {

/// The current directory, and a watch on it.
class Folder {
public:
    Folder() {
        require(inotify_add_watch(watch_, ".", IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVE) >= 0, "a folder to watch");
        write("Standard.prp", test::read_file(ZUV_THIN_GAS_FILE));
    }

    void write(const std::string& name, std::string_view content) {
        // Has to come first, since the loop below would swallow the notice of a foreign write
        // together with its own.
        require_untouched();
        scratch_.remove(name);  // some file systems wait for the disk when a file is overwritten
        scratch_.write(name, content);
        while (has_changed()) {
        }
    }

    void require_untouched() { require(!has_changed(), "no file is written"); }

private:
    // Reading consumes the notices. The descriptor does not block, so an empty queue gives an
    // error at once, which counts as no change.
    bool has_changed() { return read(watch_, events_, sizeof events_) > 0; }

    test::ScratchFolder scratch_;
    int watch_ = inotify_init1(IN_NONBLOCK);
    char events_[4096]{};
};

Folder& folder() {
    // Built on first use and kept for the whole process, so files provided for one input are still
    // there for the next.
    static Folder the_folder;
    return the_folder;
}

}  // namespace

void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

void provide(const std::string& name, std::string_view content) {
    folder().write(name, content);
}

std::string seed(const std::string& name) {
    return test::read_file(std::filesystem::path(ZUV_FUZZ_SEEDS) / name);
}

// The old content is read in the initialiser list, before the body overwrites the file; `name_` is
// declared first and is therefore ready for it.
Replacement::Replacement(std::string name, std::string_view content)
    : name_(std::move(name)), sound_content_(test::read_file(name_)) {
    provide(name_, content);
}

}  // namespace zuv::fuzz

extern "C" {

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zuv::fuzz::Folder& folder = zuv::fuzz::folder();
    const zuv::test::RecordedPlatform silence;
    zuv::fuzz::run({reinterpret_cast<const char*>(data), size});
    // `run` has returned, so its replacements are already undone and their notices drained.
    folder.require_untouched();
    return 0;
}

// The linker leads every `catch` here. Terminating shows the exception.
void* __real___cxa_begin_catch(void* exception);
void* __wrap___cxa_begin_catch(void* exception) {
    // Makes the exception the current one, so that the terminate handler can still report it.
    __real___cxa_begin_catch(exception);
    std::terminate();
}
}
