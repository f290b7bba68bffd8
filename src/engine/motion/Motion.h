// The motion phase of the frame, and what moves in it.
//
// After the routines of a frame and before its end-of-frame hooks, Motion::Tick runs, in this order:
//   Tweens              tweens, sequences and delayed calls: Tweens.h makes them, Tween.h holds their
//                       handles, Ease.h numbers the curves as the tuning data stores them
//   StateAnimator       named keyframed states on layers, clips written with ClipBuilder (AnimationClip.h)
//   ParticleEmitter     CPU particles that renderers read
//   RotationConstraint  transforms that follow another's rotation; last, so that they see the frame's motion
//
// Everything here ends with its owner and never touches an object that has been destroyed. Something that
// starts in a frame counts its time from that frame, so a half-second tween made by a frame's update has run
// its course thirty frames later at sixty frames a second.
//
// An object lifted to a point and turned on the way, swaying as it goes, with a sound a moment later:
//
//     _moveTween.Kill();
//     Sequence lift = Tweens::NewSequence(*this);
//     lift.OnStart([this] { _animator->Play("Standing"); })
//         .Append(Tweens::Move(*this, GetTransform(), liftPoint, duration).Eased(ease))
//         .Join(Tweens::Rotate(*this, GetTransform(), liftRotation, duration).Eased(ease))
//         .Join(Tweens::PunchRotation(*this, _sway, {0, 0, 20}, duration * 1.5f));
//     lift.Play();
//     _moveTween = lift;
//     Tweens::DelayedCall(*this, soundDelay, [this] { PlayLiftSound(); });
#pragma once

namespace engine
{

class Motion
{
public:
    static void Tick();
    // Ends everything (at shutdown).
    static void Clear();
};

} // namespace engine
