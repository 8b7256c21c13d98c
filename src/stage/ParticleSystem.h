#pragma once

#include "base/Random.h"
#include "stage/Blend.h"
#include "stage/Node.h"

namespace pennant {

class Texture;

/// Emits particles from the node's origin; they move with the node. It starts active.
class ParticleSystem : public Node {
public:
    /// A value from which each particle strays by up to `spread` either way.
    struct Varying {
        float value = 0;
        float spread = 0;
    };

    /// Times are seconds, lengths points, and angles degrees.
    struct Settings {
        int maxParticles = 50;
        /// Particles a second.
        float emissionRate = 20;
        /// How long it emits; for ever if negative.
        float duration = -1;
        Varying life{1};
        /// How far from the origin a particle may start.
        Vec2 positionSpread;
        /// Anticlockwise from the right.
        Varying angle{90};
        Varying speed{60};
        Vec2 gravity;
        Varying startSize{12};
        Varying endSize{12};
        /// A second.
        Varying spin;
        Rgba startColor;
        Rgba endColor{255, 255, 255, 0};
        Blend blend;
    };

    ParticleSystem();

    /// What is changed through it shows from the next frame.
    Settings& settings() {
        drawingChanged();
        return settings_;
    }
    /// Without an image the particles are plain squares. One that does not load is a content fault.
    void setImage(std::string_view path);

    bool isActive() const { return active_; }
    /// On: drops every particle and emits from the beginning. Off: stops emitting, and lets the particles live on.
    void setActive(bool active);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age, life, startSize, endSize, spin;
    };

    void emit();

    Settings settings_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    /// Its own, so that decoration leaves the game's random numbers alone.
    Random random_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool active_ = true;
};

}  // namespace pennant
