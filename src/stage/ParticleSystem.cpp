#include "stage/ParticleSystem.h"

#include <algorithm>

#include "base/Singleton.h"
#include "stage/Renderer.h"
#include "stage/Texture.h"

namespace pennant {
namespace {

/// Whatever a downloaded layout asks for.
constexpr int kParticleLimit = 2000;

/// Gives every system a pattern of its own, and the same patterns in every run.
struct PatternSeeds : Random {};

}  // namespace

ParticleSystem::ParticleSystem() {
    scheduleUpdate();
}

void ParticleSystem::setImage(std::string_view path) {
    TexturePtr texture = TextureCache::GetInstance()->load(path);
    if (texture && texture != texture_) {
        texture_ = std::move(texture);
        drawingChanged();
    }
}

void ParticleSystem::setActive(bool active) {
    active_ = active;
    if (!active) return;
    if (!particles_.empty()) drawingChanged();
    particles_.clear();
    elapsed_ = owed_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    random_.seed(MySingleton<PatternSeeds>::GetInstance()->next());
}

void ParticleSystem::update(float dt) {
    // Particles that move, age or leave change the drawing; an idle, empty system draws nothing all along.
    if (!particles_.empty() && dt != 0) drawingChanged();
    // One pass that moves each particle and closes up behind those whose life is over, in their order.
    const Vec2 pull = settings_.gravity * dt;
    auto kept = particles_.begin();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += pull;
        particle.position += particle.velocity * dt;
        if (particle.age < particle.life) *kept++ = particle;
    }
    particles_.erase(kept, particles_.end());
    if (!active_) return;

    const int room = std::min(settings_.maxParticles, kParticleLimit);
    for (owed_ += settings_.emissionRate * dt; owed_ >= 1 && particleCount() < room; --owed_) emit();
    owed_ = std::min(owed_, 1.f);
    elapsed_ += dt;
    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) active_ = false;
}

void ParticleSystem::emit() {
    drawingChanged();
    const auto pick = [this](Varying varying) { return varying.value + varying.spread * random_.uniform(-1, 1); };
    const float angle = toRadians(pick(settings_.angle));
    particles_.push_back({.position = {pick({0, settings_.positionSpread.x}), pick({0, settings_.positionSpread.y})},
                          .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
                          .age = 0,
                          .life = pick(settings_.life),
                          .startSize = pick(settings_.startSize),
                          .endSize = pick(settings_.endSize),
                          .spin = pick(settings_.spin)});
}

void ParticleSystem::draw(Renderer& renderer) {
    if (particles_.empty()) return;
    // Its particles may fly anywhere, so its extent is everywhere: what none of them reaches is not drawn. A
    // particle's square, however turned, lies within half its diagonal of its centre.
    Vec2 low = particles_.front().position;
    Vec2 high = low;
    float largest = 0;
    for (const Particle& particle : particles_) {
        low = {std::min(low.x, particle.position.x), std::min(low.y, particle.position.y)};
        high = {std::max(high.x, particle.position.x), std::max(high.y, particle.position.y)};
        largest = std::max({largest, particle.startSize, particle.endSize});
    }
    // Half a unit square's diagonal, rounded up so that the box never falls short.
    constexpr float kHalfDiagonal = 0.7072f;
    const float reach = largest * kHalfDiagonal;
    if (!renderer.shows({low.x - reach, low.y - reach, high.x - low.x + 2 * reach, high.y - low.y + 2 * reach})) return;
    const Rgba from = settings_.startColor;
    const Rgba to = settings_.endColor;
    for (const Particle& particle : particles_) {
        if (!(particle.life > 0)) continue;
        const float t = particle.age / particle.life;
        const auto channel = [t](float start, float end, float tint) {
            return toChannel(mix(start, end, t) * tint / 255);
        };
        const Rgba tint{channel(from.r, to.r, color().r), channel(from.g, to.g, color().g),
                        channel(from.b, to.b, color().b), channel(from.a, to.a, 255)};
        const float size = std::max(mix(particle.startSize, particle.endSize, t), 0.f);
        const float turn = toRadians(particle.spin * particle.age);
        const Vec2 right = Vec2{std::cos(turn), -std::sin(turn)} * (size / 2);
        const Vec2 up{-right.y, right.x};
        const Vec2 at = particle.position;
        renderer.drawQuad({{{at - right - up, tint, {0, 1}},
                            {at + right - up, tint, {1, 1}},
                            {at + right + up, tint, {1, 0}},
                            {at - right + up, tint, {0, 0}}}},
                          {texture_.get(), settings_.blend, texture_ ? size / texture_->size().width : 1});
    }
}

}  // namespace pennant
