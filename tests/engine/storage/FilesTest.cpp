#include "engine/storage/Files.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Tervallo::Testing {
namespace {

using testing::HasSubstr;

/// Each call that Replace makes, with the file that it concerns: "sync draft", "rename draft", "sync folder".
class CallRecorder {
public:
    CallRecorder(std::string path, std::string folder) {
        m_names[path + ".new"] = "draft";
        m_names[path] = "save";
        m_names[std::move(folder)] = "folder";
        calls.open = [this, real = calls.open](const char* name, int flags) {
            const int file = real(name, flags);
            m_opened[file] = Name(name);
            Add("open", name);
            return file;
        };
        calls.write = [this, real = calls.write](int file, const void* bytes, std::size_t count) {
            Add("write", file);
            return real(file, bytes, count);
        };
        calls.sync = [this, real = calls.sync](int file) {
            Add("sync", file);
            return real(file);
        };
        calls.close = [this, real = calls.close](int file) {
            Add("close", file);
            return real(file);
        };
        calls.rename = [this, real = calls.rename](const char* from, const char* to) {
            Add("rename", from);
            return real(from, to);
        };
    }

    /// Where the first such call came, or the end.
    [[nodiscard]] std::ptrdiff_t First(std::string_view call) const {
        return std::distance(m_record.begin(), std::ranges::find(m_record, call));
    }
    /// Where the last such call came, or the end.
    [[nodiscard]] std::ptrdiff_t Last(std::string_view call) const {
        const auto found = std::ranges::find(m_record.rbegin(), m_record.rend(), call);
        return found == m_record.rend() ? std::ssize(m_record) : std::distance(found, m_record.rend()) - 1;
    }
    [[nodiscard]] const std::vector<std::string>& Record() const { return m_record; }

    Files::SystemCalls calls = Files::SystemCalls::Real();

private:
    [[nodiscard]] std::string Name(const std::string& path) const {
        const auto found = m_names.find(path);
        return found == m_names.end() ? path : found->second;
    }
    void Add(std::string_view call, const char* path) { m_record.push_back(fmt::format("{} {}", call, Name(path))); }
    void Add(std::string_view call, int file) { m_record.push_back(fmt::format("{} {}", call, m_opened[file])); }

    std::map<std::string, std::string> m_names;
    std::map<int, std::string> m_opened;
    std::vector<std::string> m_record;
};

// Renamed before its bytes are on the disk, the draft can be an empty save after a power cut; and the new name is
// itself only on the disk once the folder is.
TEST(Files, ReplaceSyncsTheWrittenDraftBeforeItsRenameAndTheFolderAfter) {
    const TemporaryFolder folder;
    folder.Write("save", "old");
    const std::string path = folder.Path() + "/save";
    CallRecorder recorder(path, folder.Path());

    Files::Replace(path, std::string(100'000, 'n'), recorder.calls);
    SCOPED_TRACE(fmt::format("{}", fmt::join(recorder.Record(), ", ")));
    EXPECT_LT(recorder.Last("write draft"), recorder.First("sync draft"));
    EXPECT_LT(recorder.First("sync draft"), recorder.First("rename draft"));
    EXPECT_LT(recorder.First("rename draft"), recorder.First("sync folder"));
    EXPECT_EQ(folder.Read("save"), std::string(100'000, 'n'));
}

/// Should a reader wait for a writer of the pipe at the path, this writer comes along after a while and lets it go, so
/// that the test fails rather than hangs. It opens without waiting itself, so that it only ever lets a waiting reader
/// go: with no reader there, it tries again until it is told to finish.
class PipeWriter {
public:
    explicit PipeWriter(std::string path)
        : m_path(std::move(path)), m_thread([this](const std::stop_token& stop) { Rescue(stop); }) {}

    /// Whether a reader had to be let go.
    bool Finish() {
        m_thread.request_stop();
        m_thread.join();
        return m_wasNeeded;
    }

private:
    void Rescue(const std::stop_token& stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        while (!stop.stop_requested()) {
            if (const int pipe = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                m_wasNeeded = true;
                ::close(pipe);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::string m_path;
    bool m_wasNeeded = false;
    std::jthread m_thread;
};

TEST(Files, APipePutInPlaceOfTheFileAfterTheLookIsRefusedWithoutWaiting) {
    const TemporaryFolder folder;
    folder.Write("save", "{}");
    const std::string path = folder.Path() + "/save";
    Files::SystemCalls calls = Files::SystemCalls::Real();
    calls.statusAt = [&, real = calls.statusAt](const char* name, struct stat& found) {
        const int result = real(name, found);
        std::filesystem::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return result;
    };

    PipeWriter writer(path);
    EXPECT_THAT([&] { (void)Files::Read(path, 100, calls); },
                testing::ThrowsMessage<std::system_error>(HasSubstr("is a pipe")));
    EXPECT_FALSE(writer.Finish()) << "the read waited for a writer";
}

} // namespace
} // namespace Tervallo::Testing
