// What the sound card's thread does while the game plays: it may only mix. Counts the file reads of that
// thread, as the system counts them, and its allocations and frees, through the operators below.
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <thread>

#include <gmock/gmock.h>

#include "host/sound/SoundSettings.h"
#include "host/sound/Speakers.h"
#include "support/TestRuntime.h"

namespace {

/// The thread whose allocations are counted; none while 0.
std::atomic<pid_t> countedThread = 0;
std::atomic<int> allocations = 0;
std::atomic<int> frees = 0;

pid_t thisThread() {
    thread_local const auto id = static_cast<pid_t>(syscall(SYS_gettid));
    return id;
}

void* allocate(std::size_t bytes) {
    if (countedThread != 0 && thisThread() == countedThread)
        ++allocations;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

void release(void* memory) {
    if (memory && countedThread != 0 && thisThread() == countedThread)
        ++frees;
    std::free(memory);
}

} // namespace

// Every form without an alignment of its own, so that no allocation is made by one allocator and freed by
// another.
void* operator new(std::size_t bytes) {
    return allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& nothrow) noexcept {
    return operator new(bytes, nothrow);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using steady_clock = std::chrono::steady_clock;

/// SDL names the thread of each device it opens so.
constexpr std::string_view SOUND_CARD_THREAD = "SDLAudioP";

std::optional<pid_t> soundCardThread() {
    const std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir("/proc/self/task"), closedir);
    while (const dirent* task = readdir(tasks.get())) {
        std::string name;
        std::getline(std::ifstream(std::string("/proc/self/task/") + task->d_name + "/comm"), name);
        if (name.starts_with(SOUND_CARD_THREAD))
            return std::atoi(task->d_name);
    }
    return std::nullopt;
}

/// The read calls that the thread has made, files and pipes alike.
int readCalls(pid_t thread) {
    std::ifstream io("/proc/self/task/" + std::to_string(thread) + "/io");
    for (std::string name, value; io >> name >> value;)
        if (name == "syscr:")
            return std::stoi(value);
    return -1;
}

TEST(SoundCardThread, OnlyMixesThroughAMinuteOfMusicEffectsAndAVideosSound) {
    // The disk driver takes a block every 2 ms rather than 23: a minute of sound passes in six seconds.
    const SoundSettings disk("disk", {{"SDL_DISKAUDIOFILE", "/dev/null"}, {"SDL_DISKAUDIODELAY", "2"}});
    constexpr auto MINUTE_OF_SOUND = 60s * 2 / 23;
    {
        Speakers speakers;
        const std::string sounds = sourceFolder() + "/assets/audio/";
        const auto music = speakers.load(sounds + "soundtrack/menu.mp3");
        const auto effect = speakers.load(sounds + "fx/metal.mp3");
        while (effect->state() == SoundClip::State::Loading)
            std::this_thread::sleep_for(1ms);
        const std::optional<pid_t> card = soundCardThread();
        ASSERT_TRUE(card);
        countedThread = *card;
        const int readsBefore = readCalls(*card);

        const auto looping = music->play(1, true);
        std::unique_ptr<Voice> video;
        for (const auto end = steady_clock::now() + MINUTE_OF_SOUND; steady_clock::now() < end;) {
            // Ten seconds of a video's sound, of 1.7 MB, which ends long before its voice goes.
            if (!video)
                video = speakers.playTimed(Samples(10 * SAMPLE_RATE * CHANNELS, 1000), 1);
            for (int i = 0; i < 10; ++i) {
                effect->play(1, false).reset();
                const auto playing = effect->play(1, false);
                std::this_thread::sleep_for(20ms);
            }
            if (steady_clock::now() > end - MINUTE_OF_SOUND / 2)
                video.reset();
        }
        EXPECT_EQ(readCalls(*card) - readsBefore, 0) << "file reads";
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(frees, 0);
        countedThread = 0;
    }
}

} // namespace
} // namespace tindravel
