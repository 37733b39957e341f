#include "platform/net/reachability.h"

namespace tj {

Reachability::Reachability(HttpClient& http, std::string probeAddress, std::chrono::milliseconds timeout)
    : _http(http), _probeAddress(std::move(probeAddress)), _timeout(timeout) {}

void Reachability::Check(const Trackable& owner, std::function<void(bool online)> onAnswer) {
    HttpRequest probe;
    probe.url = _probeAddress;
    probe.timeout = _timeout;
    const bool probing = !_probeAddress.empty();
    // The probe is owned by this object, so that Online() follows even when the asker is gone.
    _http.Send(std::move(probe), *this,
               [this, probing, watch = OwnerWatch(owner),
                onAnswer = std::move(onAnswer)](const HttpResponse& answer) {
                   _online = !probing || answer.Ok();
                   if (watch.Alive() && onAnswer) {
                       onAnswer(_online);
                   }
               });
}

}  // namespace tj
