// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpisDatoteke.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lancanica {

namespace {

constexpr std::size_t najviseUJednomPisanju = std::size_t{1} << 30;

// A name for the temporary file beside `ime`: hidden, with a part that differs between calls and
// processes ("." + ime + ".lancanica-1a2b3c4d").
std::string PrivremenoIme(const std::string& ime, unsigned pokusaj)
{
    static std::atomic<unsigned> brojac{0};
    const auto vreme = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
#ifdef _WIN32
    const unsigned long long proces = GetCurrentProcessId();
#else
    const auto proces = static_cast<unsigned long long>(::getpid());
#endif
    unsigned long long x = vreme ^ (proces << 32) ^ (brojac.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^
                           pokusaj;
    static constexpr char cifre[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string sufiks;
    for (int i = 0; i < 10; ++i) {
        sufiks += cifre[x % 36];
        x /= 36;
    }
    return "." + ime + ".lancanica-" + sufiks;
}

constexpr unsigned pokusajaImena = 100;

} // namespace

#ifndef _WIN32

namespace {

std::error_code Greska(int kod)
{
    return {kod, std::generic_category()};
}

// The folder and the last name of a path ("a/b" -> "a", "b"; "b" -> ".", "b").
std::pair<std::string, std::string> FolderIIme(const std::string& putanja)
{
    const std::size_t kosa = putanja.rfind('/');
    if (kosa == std::string::npos)
        return {".", putanja};
    return {kosa == 0 ? "/" : putanja.substr(0, kosa), putanja.substr(kosa + 1)};
}

// Follows the symbolic links from `putanja` to the name they end in, which need not exist.
std::error_code Razresi(std::string& putanja)
{
    constexpr int najviseVeza = 40; // as the kernel's own limit (ELOOP)
    for (int i = 0; i < najviseVeza; ++i) {
        struct stat podaci {};
        if (::lstat(putanja.c_str(), &podaci) != 0)
            return errno == ENOENT ? std::error_code() : Greska(errno);
        if (!S_ISLNK(podaci.st_mode))
            return {};
        std::string cilj(static_cast<std::size_t>(std::max<off_t>(podaci.st_size, 255)) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(putanja.c_str(), cilj.data(), cilj.size());
            if (n < 0)
                return Greska(errno);
            if (static_cast<std::size_t>(n) < cilj.size()) {
                cilj.resize(static_cast<std::size_t>(n));
                break;
            }
            cilj.resize(cilj.size() * 2);
        }
        if (cilj.empty())
            return Greska(ENOENT);
        putanja = cilj.front() == '/' ? cilj : FolderIIme(putanja).first + "/" + cilj;
    }
    return Greska(ELOOP);
}

// Blocks SIGPIPE in this thread while it lives, so that a FIFO whose reader went away gives
// EPIPE; a SIGPIPE raised meanwhile is taken off before the old mask is back.
class BezSigpipe {
public:
    BezSigpipe()
    {
        sigemptyset(&sigpipe_);
        sigaddset(&sigpipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe_, &stara_);
    }
    ~BezSigpipe()
    {
        if (sigismember(&stara_, SIGPIPE) == 0) {
            sigset_t cekaju;
            sigemptyset(&cekaju);
            if (sigpending(&cekaju) == 0 && sigismember(&cekaju, SIGPIPE) == 1) {
                const timespec odmah{};
                while (sigtimedwait(&sigpipe_, nullptr, &odmah) < 0 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &stara_, nullptr);
    }
    BezSigpipe(const BezSigpipe&) = delete;
    BezSigpipe& operator=(const BezSigpipe&) = delete;

private:
    sigset_t sigpipe_{}, stara_{};
};

// Writes all of `sadrzaj`; 0 or the error.
int UpisiSve(int opisnik, std::string_view sadrzaj)
{
    const BezSigpipe bezSigpipe;
    while (!sadrzaj.empty()) {
        const ssize_t n = ::write(opisnik, sadrzaj.data(),
                                  std::min(sadrzaj.size(), najviseUJednomPisanju));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        sadrzaj.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Opens the file as it is (no new file, no rename) and writes into it.
std::error_code UpisiNaMestu(const std::string& putanja, std::string_view sadrzaj, bool skrati)
{
    int opisnik = -1;
    do
        opisnik = ::open(putanja.c_str(), O_WRONLY | O_CLOEXEC | (skrati ? O_TRUNC : 0));
    while (opisnik < 0 && errno == EINTR); // a FIFO waits for its reader
    if (opisnik < 0)
        return Greska(errno);
    const int greska = UpisiSve(opisnik, sadrzaj);
    const int zatvoreno = ::close(opisnik) == 0 || errno == EINTR ? 0 : errno;
    return Greska(greska != 0 ? greska : zatvoreno);
}

// Flushes the folder's entry of a renamed file; only durability, so errors are not reported.
void SnimiFolder(const std::string& folder)
{
    const int opisnik = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opisnik >= 0) {
        ::fsync(opisnik);
        ::close(opisnik);
    }
}

} // namespace

std::error_code UpisiDatoteku(const std::filesystem::path& putanja, std::string_view sadrzaj)
{
    std::string cilj = putanja.native();
    if (cilj.empty())
        return Greska(ENOENT);
    if (cilj.back() == '/')
        return Greska(EISDIR);
    if (const std::error_code greska = Razresi(cilj))
        return greska;

    struct stat postojeca {};
    const bool postoji = ::stat(cilj.c_str(), &postojeca) == 0;
    if (!postoji && errno != ENOENT)
        return Greska(errno);
    if (postoji && S_ISDIR(postojeca.st_mode))
        return Greska(EISDIR);
    if (postoji && !S_ISREG(postojeca.st_mode))
        return UpisiNaMestu(cilj, sadrzaj, false);
    if (postoji && ::access(cilj.c_str(), W_OK) != 0)
        return Greska(errno); // a read-only file stays, even where its folder would allow a rename

    const auto [folder, ime] = FolderIIme(cilj);
    std::string privremena;
    int opisnik = -1;
    for (unsigned pokusaj = 0; opisnik < 0 && pokusaj < pokusajaImena; ++pokusaj) {
        privremena = folder + "/" + PrivremenoIme(ime, pokusaj);
        opisnik = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opisnik < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (opisnik < 0) {
        // A folder that has the file but takes no new name (/proc, /sys): the file is the
        // system's interface, not storage, and is written in place like a device.
        if (postoji && errno == ENOENT)
            return UpisiNaMestu(cilj, sadrzaj, true);
        return Greska(errno);
    }
    if (postoji) {
        ::fchmod(opisnik, postojeca.st_mode & 07777);
        if ((postojeca.st_uid != ::geteuid() || postojeca.st_gid != ::getegid()) &&
            ::fchown(opisnik, postojeca.st_uid, postojeca.st_gid) != 0) {
            // Only the owner may give a file away: the new file stays the writer's.
        }
    }
    int greska = UpisiSve(opisnik, sadrzaj);
    if (greska == 0 && ::fsync(opisnik) != 0)
        greska = errno;
    if (::close(opisnik) != 0 && greska == 0 && errno != EINTR)
        greska = errno;
    if (greska == 0 && ::rename(privremena.c_str(), cilj.c_str()) != 0)
        greska = errno;
    if (greska != 0) {
        ::unlink(privremena.c_str());
        return Greska(greska);
    }
    SnimiFolder(folder);
    return {};
}

bool IstaDatoteka(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::string pa = a.native(), pb = b.native();
    if (Razresi(pa) || Razresi(pb))
        return a.lexically_normal() == b.lexically_normal();
    struct stat sa {}, sb {};
    if (::stat(pa.c_str(), &sa) == 0 && ::stat(pb.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // Made absolute first: weakly_canonical leaves a relative path none of whose parts exists
    // as it is ("x.svg"), but resolves "./x.svg".
    std::error_code ga, gb;
    const std::filesystem::path ka =
        std::filesystem::weakly_canonical(std::filesystem::absolute(pa, ga), ga);
    const std::filesystem::path kb =
        std::filesystem::weakly_canonical(std::filesystem::absolute(pb, gb), gb);
    if (ga || gb)
        return std::filesystem::path(pa).lexically_normal() ==
               std::filesystem::path(pb).lexically_normal();
    return ka == kb;
}

#else // _WIN32: a plain replace through MoveFileEx, without the links, devices and FIFOs above

std::error_code UpisiDatoteku(const std::filesystem::path& putanja, std::string_view sadrzaj)
{
    std::error_code greska;
    if (std::filesystem::is_directory(putanja, greska))
        return std::make_error_code(std::errc::is_a_directory);
    const std::filesystem::path folder = putanja.has_parent_path() ? putanja.parent_path() : ".";
    std::filesystem::path privremena;
    int opisnik = -1;
    for (unsigned pokusaj = 0; opisnik < 0 && pokusaj < pokusajaImena; ++pokusaj) {
        privremena = folder / PrivremenoIme(putanja.filename().string(), pokusaj);
        opisnik = _wopen(privremena.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                         _S_IREAD | _S_IWRITE);
        if (opisnik < 0 && errno != EEXIST)
            break;
    }
    if (opisnik < 0)
        return {errno, std::generic_category()};
    int kod = 0;
    while (!sadrzaj.empty() && kod == 0) {
        const int n = _write(opisnik, sadrzaj.data(),
                             static_cast<unsigned>(std::min(sadrzaj.size(), najviseUJednomPisanju)));
        if (n <= 0)
            kod = n < 0 ? errno : EIO;
        else
            sadrzaj.remove_prefix(static_cast<std::size_t>(n));
    }
    if (kod == 0 && _commit(opisnik) != 0)
        kod = errno;
    if (_close(opisnik) != 0 && kod == 0)
        kod = errno;
    if (kod != 0) {
        _wremove(privremena.c_str());
        return {kod, std::generic_category()};
    }
    if (!MoveFileExW(privremena.c_str(), putanja.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD sistemska = GetLastError();
        _wremove(privremena.c_str());
        return {static_cast<int>(sistemska), std::system_category()};
    }
    return {};
}

bool IstaDatoteka(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ga, gb;
    if (std::filesystem::exists(a, ga) && std::filesystem::exists(b, gb))
        return std::filesystem::equivalent(a, b, ga);
    const std::filesystem::path ka =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, ga), ga);
    const std::filesystem::path kb =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, gb), gb);
    if (ga || gb)
        return a.lexically_normal() == b.lexically_normal();
    return ka == kb;
}

#endif

} // namespace lancanica
