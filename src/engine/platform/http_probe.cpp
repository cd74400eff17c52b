#include "engine/platform/http_probe.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/core/utf8.h"

namespace engine {
namespace {

// A wait between looks at the transfer; the destructor's wakeup cuts it short.
constexpr int kPollMilliseconds = 1000;
constexpr long kMaxRedirects = 3;
constexpr size_t kMaxCharacterBytes = 4;

std::once_flag curlReady;

CURLM* multiOf(void* m) {
  return static_cast<CURLM*>(m);
}

// Collects the body's first characters and then stops the transfer: the
// rest of the page is never read. The bytes kept are capped too (a character
// is at most 4 bytes): a body of bytes that begin no character would
// otherwise never fill the count.
struct Sink {
  size_t keep = 0;
  std::string head;
  size_t characters = 0;
  bool full = false;

  static size_t write(char* data, size_t, size_t bytes, void* self) {
    Sink& s = *static_cast<Sink*>(self);
    for (size_t i = 0; i < bytes; ++i) {
      const bool startsCharacter = !continuesCharacter(data[i]);
      if ((startsCharacter && s.characters == s.keep) ||
          s.head.size() == s.keep * kMaxCharacterBytes) {
        s.full = true;
        return 0;  // fewer bytes than offered: libcurl ends the transfer
      }
      if (startsCharacter) ++s.characters;
      s.head.push_back(data[i]);
    }
    return bytes;
  }
};

}  // namespace

HttpProbe::HttpProbe(size_t keepCharacters, Timeouts timeouts)
    : keep_(keepCharacters), timeouts_(timeouts) {}

HttpProbe::~HttpProbe() {
  abort_ = true;
  if (multi_) curl_multi_wakeup(multiOf(multi_));
  finish();
}

void HttpProbe::start(std::string url) {
  if (running() || done_) return;
  finish();
  result_.reset();
  abort_ = false;
  done_ = false;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (!multi_) {
    result_ = Result{};
    done_ = true;
    return;
  }
  worker_ = std::thread([this, u = std::move(url)] { run(u); });
}

std::optional<HttpProbe::Result> HttpProbe::poll() {
  if (!done_) return std::nullopt;
  finish();
  done_ = false;
  return std::exchange(result_, std::nullopt);
}

void HttpProbe::finish() {
  if (worker_.joinable()) worker_.join();
  if (multi_) curl_multi_cleanup(multiOf(multi_));
  multi_ = nullptr;
}

void HttpProbe::run(std::string url) {
  Result result;
  CURLM* multi = multiOf(multi_);
  if (CURL* easy = curl_easy_init()) {
    Sink sink;
    sink.keep = keep_;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Sink::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would reach the game's thread
    // An abort during a name lookup leaves the lookup's thread to finish on
    // its own instead of waiting for it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeouts_.connectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeouts_.totalSeconds);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_multi_add_handle(multi, easy);
    int active = 1;
    while (!abort_) {
      curl_multi_perform(multi, &active);
      if (!active || abort_) break;
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left))
      if (m->msg == CURLMSG_DONE) code = m->data.result;
    // Stopping the body on purpose reads as a write error to libcurl.
    if (!abort_ && (code == CURLE_OK || (code == CURLE_WRITE_ERROR && sink.full))) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      result.status = static_cast<int>(status);
      result.head = std::move(sink.head);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
  result_ = std::move(result);
  done_ = true;
}

}  // namespace engine
