# The pets' clips. A clip is a function from time to a pose; the builder keys it on every frame.
# A pose gives each bone a rotation (degrees about the pet's own axes: x pitches, nose or toe up
# for +; y rolls, top to the right (+x) for +; z turns, to the left for +), an offset and a
# scale. Every clip poses every bone, so whatever a clip leaves behind the next one sets again.
# The pet faces +y and its left is -x; legs and ears named L are on the left.
import math

FPS = 30
FOLDED = (0.001, 0.001, 0.001)  # the dizzy stars, tucked away
LEGS = ("FL", "FR", "BL", "BR")


class Clip:
    def __init__(self, name, length, wrap, pose):
        self.name = name
        self.length = length
        self.wrap = wrap  # "loop", "once" or "clamp"
        self.pose = pose


class Pose(dict):
    """bone -> [rx, ry, rz, lx, ly, lz, sx, sy, sz]"""

    def bone(self, name):
        if name not in self:
            self[name] = [0, 0, 0, 0, 0, 0, 1, 1, 1]
        return self[name]

    def rot(self, name, x=0, y=0, z=0):
        b = self.bone(name)
        b[0] += x
        b[1] += y
        b[2] += z
        return self

    def loc(self, name, x=0, y=0, z=0):
        b = self.bone(name)
        b[3] += x
        b[4] += y
        b[5] += z
        return self

    def scale(self, name, x=1, y=1, z=1):
        b = self.bone(name)
        b[6] *= x
        b[7] *= y
        b[8] *= z
        return self

    def out(self, bones):
        result = {}
        for name in bones:
            b = self.get(name, [0, 0, 0, 0, 0, 0, 1, 1, 1])
            result[name] = ((b[0], b[1], b[2]), (b[3], b[4], b[5]), (b[6], b[7], b[8]))
        return result


def blend(a, b, t):
    out = Pose()
    for name in set(a) | set(b):
        x = a.get(name, [0, 0, 0, 0, 0, 0, 1, 1, 1])
        y = b.get(name, [0, 0, 0, 0, 0, 0, 1, 1, 1])
        out[name] = [x[i] + (y[i] - x[i]) * t for i in range(9)]
    return out


def smooth(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def window(t, start, end, fade=0.1):
    """1 inside [start, end], easing in and out over `fade` seconds."""
    if t < start - fade or t > end + fade:
        return 0.0
    if t < start:
        return smooth((t - (start - fade)) / fade)
    if t > end:
        return 1.0 - smooth((t - end) / fade)
    return 1.0


def keyed(t, keys):
    """Eases between (time, pose) keys."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        if t <= t1:
            return blend(p0, p1, smooth((t - t0) / (t1 - t0)))
    return keys[-1][1]


# ---- poses shared by many clips


def stand(layout):
    p = Pose()
    p.rot("TailBase", x=-8)
    p.rot("TailMid", x=10)
    p.rot("TailEnd", x=12)
    p.scale("Dizzy", *FOLDED)
    return p


class Gallop:
    """A rotary gallop in which every hoof stays put on the ground while it carries weight: the
    body rides up and down so that the supporting legs, swinging straight, just reach it."""

    PERIOD = 0.44
    STANCE = {"BL": 0.0, "BR": 0.09, "FL": 0.47, "FR": 0.56}
    DUTY = 0.36
    SWING = {"front": 34.0, "back": 30.0}
    FOLD = {"front": -105.0, "back": -75.0}

    def __init__(self, layout):
        self.layout = layout
        self.leg_length = layout.leg_top + 0.04
        self.pivot_y = -0.03
        steps = 88
        self.heights = []
        raw = []
        for k in range(steps):
            phase = k / steps
            raw.append(self._support(phase))
        # Between stances the body flies: fill each gap with a hop.
        for k in range(steps):
            if raw[k] is not None:
                self.heights.append(raw[k])
                continue
            back = next(j for j in range(1, steps) if raw[(k - j) % steps] is not None)
            ahead = next(j for j in range(1, steps) if raw[(k + j) % steps] is not None)
            a, b = raw[(k - back) % steps], raw[(k + ahead) % steps]
            f = back / (back + ahead)
            self.heights.append(a + (b - a) * f + 0.03 * math.sin(math.pi * f))
        self.steps = steps

    def pitch(self, phase):
        return 4.5 * math.sin(2 * math.pi * (phase - 0.1))

    def leg(self, name, phase):
        """The leg's angle from straight down (forward +) and its knee's fold, and whether it is
        on the ground."""
        front = name[0] == "F"
        amp = self.SWING["front" if front else "back"]
        u = (phase - self.STANCE[name]) % 1.0
        if u < self.DUTY:
            s = u / self.DUTY
            return amp * (1 - 2 * s), -6 * math.sin(math.pi * s) * (1 if front else 0.5), True
        s = (u - self.DUTY) / (1 - self.DUTY)
        angle = -amp + 2 * amp * smooth(s) + 8 * math.sin(math.pi * s)
        fold = self.FOLD["front" if front else "back"] * math.sin(math.pi * min(s * 1.15, 1.0)) ** 1.3
        return angle, fold, False

    def _support(self, phase):
        pitch = math.radians(self.pitch(phase))
        best = None
        for name, x, y, front in self.layout.legs():
            angle, _, down = self.leg(name, phase)
            if not down:
                continue
            # The body height at which this straight leg just touches the ground.
            need = -self.leg_length * (1 - math.cos(math.radians(angle))) - (y - self.pivot_y) * math.sin(pitch)
            best = need if best is None else max(best, need)
        return best

    def height(self, phase):
        k = (phase % 1.0) * self.steps
        i = int(k) % self.steps
        f = k - int(k)
        return self.heights[i] * (1 - f) + self.heights[(i + 1) % self.steps] * f

    def pose(self, t, intensity=1.0):
        phase = (t / self.PERIOD) % 1.0
        p = stand(self.layout)
        pitch = self.pitch(phase)
        p.rot("Hips", x=pitch, y=2.0 * math.sin(2 * math.pi * phase))
        p.loc("Hips", z=self.height(phase) * intensity)
        for name in LEGS:
            angle, fold, _ = self.leg(name, phase)
            p.rot("Leg" + name, x=(angle - pitch) * intensity)
            p.rot("Shin" + name, x=fold * intensity)
        wave = math.sin(2 * math.pi * (phase - 0.35))
        p.rot("Neck", x=-pitch * 0.7 + 3 * wave)
        p.rot("Head", x=-pitch * 0.3 - 4 * wave)
        p.rot("TailBase", x=-22 + 8 * math.sin(2 * math.pi * (phase - 0.3)),
              z=5 * math.sin(2 * math.pi * phase))
        p.rot("TailMid", x=6 * math.sin(2 * math.pi * (phase - 0.45)), z=6 * math.sin(2 * math.pi * (phase - 0.15)))
        p.rot("TailEnd", x=8 * math.sin(2 * math.pi * (phase - 0.6)), z=8 * math.sin(2 * math.pi * (phase - 0.3)))
        flop = 10 * math.sin(2 * math.pi * (phase - 0.45))
        p.rot("Ear.L", x=14 + flop)
        p.rot("Ear.R", x=14 + flop)
        flap = 18 * math.sin(4 * math.pi * phase)
        p.rot("Wing.L", y=flap)
        p.rot("Wing.R", y=-flap)
        return p


# ---- the clips


def run_clips(layout):
    g = Gallop(layout)
    period = Gallop.PERIOD
    clips = [Clip("run", period * 2, "loop", lambda t: g.pose(t))]

    def turn(sign):
        # Lean into the lane change and look where the pet goes; the legs keep galloping.
        def pose(t):
            p = g.pose(t)
            w = math.sin(math.pi * min(t / 0.4, 1.0))
            p.rot("Hips", y=-16 * sign * w, z=10 * sign * w)
            p.rot("Neck", z=8 * sign * w, y=6 * sign * w)
            p.rot("Head", z=12 * sign * w, y=-8 * sign * w)
            p.rot("TailBase", z=-18 * sign * w)
            p.rot("Ear.L", y=-10 * sign * w)
            p.rot("Ear.R", y=-10 * sign * w)
            return p
        return pose

    clips.append(Clip("turn left", 0.4, "once", turn(1)))
    clips.append(Clip("turn right", 0.4, "once", turn(-1)))

    # Jumps play slowed down (the first at a fifth of its speed), so their keys are close.
    launch = stand(layout)
    launch.rot("Hips", x=14).loc("Hips", z=-0.02)
    for leg in ("FL", "FR"):
        launch.rot("Leg" + leg, x=40).rot("Shin" + leg, x=-85)
    for leg in ("BL", "BR"):
        launch.rot("Leg" + leg, x=-40).rot("Shin" + leg, x=-5)
    launch.rot("Neck", x=-10).rot("Head", x=6).rot("Ear.L", x=30).rot("Ear.R", x=30)
    launch.rot("TailBase", x=-32)

    stretch = stand(layout)
    stretch.rot("Hips", x=6)
    for leg in ("FL", "FR"):
        stretch.rot("Leg" + leg, x=58).rot("Shin" + leg, x=-110)
    for leg in ("BL", "BR"):
        stretch.rot("Leg" + leg, x=-58).rot("Shin" + leg, x=-20)
    stretch.rot("Neck", x=-6).rot("Head", x=2).rot("Ear.L", x=40).rot("Ear.R", x=40)
    stretch.rot("TailBase", x=-38).rot("TailMid", x=-10).rot("TailEnd", x=-10)

    tuck = stand(layout)
    tuck.rot("Hips", x=-4).loc("Hips", z=0.03)
    for leg in ("FL", "FR"):
        tuck.rot("Leg" + leg, x=78).rot("Shin" + leg, x=-140)
    for leg in ("BL", "BR"):
        tuck.rot("Leg" + leg, x=48).rot("Shin" + leg, x=-115)
    tuck.rot("Neck", x=4).rot("Head", x=-8).rot("Ear.L", x=-6).rot("Ear.R", x=-6)
    tuck.rot("TailBase", x=-44).rot("TailMid", x=-16).rot("TailEnd", x=-18)
    tuck.rot("Wing.L", y=-30).rot("Wing.R", y=30)

    reach = stand(layout)
    for leg in ("FL", "FR"):
        reach.rot("Leg" + leg, x=28).rot("Shin" + leg, x=-25)
    for leg in ("BL", "BR"):
        reach.rot("Leg" + leg, x=-14).rot("Shin" + leg, x=-25)
    reach.rot("Neck", x=6).rot("Head", x=-6).rot("Ear.L", x=-10).rot("Ear.R", x=-10)
    reach.rot("TailBase", x=-46).rot("TailMid", x=-14).rot("TailEnd", x=-14)
    reach.rot("Wing.L", y=20).rot("Wing.R", y=-20)

    clips.append(Clip("jump1", 0.15, "once", lambda t: keyed(
        t, [(0.0, launch), (0.025, stretch), (0.065, tuck), (0.11, tuck), (0.15, reach)])))

    def double(t):
        # A tucked barrel roll at the top of the second jump.
        base = keyed(t, [(0.0, stretch), (0.06, tuck), (0.26, tuck), (0.36, reach)])
        roll = 360 * smooth((t - 0.04) / 0.24)
        base.rot("Hips", y=-roll)
        return base

    clips.append(Clip("jump2", 0.36, "once", double))

    star = stand(layout)
    star.loc("Hips", z=0.02)
    for leg, sx in (("FL", -1), ("FR", 1), ("BL", -1), ("BR", 1)):
        star.rot("Leg" + leg, y=sx * 42, x=10 if leg[0] == "F" else -10).rot("Shin" + leg, x=-10)
    star.rot("Neck", x=10).rot("Head", x=8, y=10).rot("Ear.L", y=-30).rot("Ear.R", y=30)
    star.rot("TailBase", x=-50)
    star.rot("Wing.L", y=-35).rot("Wing.R", y=35)
    clips.append(Clip("jump3", 0.6, "once", lambda t: keyed(
        t, [(0.0, launch), (0.12, stretch), (0.24, star), (0.42, star), (0.6, reach)])))

    fall = stand(layout)
    for leg in ("FL", "FR"):
        fall.rot("Leg" + leg, x=22).rot("Shin" + leg, x=-12)
    for leg in ("BL", "BR"):
        fall.rot("Leg" + leg, x=-8).rot("Shin" + leg, x=-10)
    fall.rot("Neck", x=8).rot("Head", x=-4).rot("Ear.L", x=-18, y=-14).rot("Ear.R", x=-18, y=14)
    fall.rot("TailBase", x=-58).rot("TailMid", x=-20).rot("TailEnd", x=-20)
    fall.rot("Wing.L", y=-40).rot("Wing.R", y=40)

    def drop(t):
        p = blend(reach, fall, smooth(t / 0.2))
        wob = math.sin(2 * math.pi * t / 0.4)
        p.rot("LegFL", x=6 * wob).rot("LegFR", x=-6 * wob)
        return p

    clips.append(Clip("drop", 0.4, "clamp", drop))

    clips.extend(slides(layout, g))
    clips.append(crash(layout))

    def stumble(t):
        p = g.pose(t)
        w = math.sin(math.pi * min(t / 0.5, 1.0)) ** 1.5
        trip = Pose()
        trip.rot("Hips", x=-14).loc("Hips", z=-0.05)
        trip.rot("ShinFL", x=-55).rot("ShinFR", x=-40).rot("LegFL", x=-12).rot("LegFR", x=-8)
        trip.rot("Neck", x=-22).rot("Head", x=18, y=10).rot("Ear.L", x=35, y=-25).rot("Ear.R", x=35, y=25)
        trip.rot("TailBase", x=-25)
        for name, b in trip.items():
            for i in range(6):
                p.bone(name)[i] += b[i] * w
        return p

    clips.append(Clip("stumble", 0.5, "once", stumble))

    def head_turn(t):
        p = g.pose(t)
        w = window(t, 0.2, 0.55, 0.2)
        p.rot("Neck", z=28 * w, x=4 * w)
        p.rot("Head", z=38 * w, y=-12 * w, x=-6 * w)
        p.rot("Ear.L", x=-10 * w).rot("Ear.R", x=-10 * w)
        return p

    clips.append(Clip("head turn", 0.88, "once", head_turn))

    def basket(t):
        p = g.pose(t)
        p.rot("Neck", x=12).rot("Head", x=-14).rot("Ear.L", x=-12).rot("Ear.R", x=-12)
        return p

    clips.append(Clip("basket", period * 2, "loop", basket))
    clips.extend(rocket(layout, g))
    clips.extend(title_clips(layout, g))
    return clips


def slides(layout, g):
    ground = -(layout.leg_top - 0.04)  # lowers the body until its belly skims the ground

    low1 = stand(layout)
    low1.loc("Hips", z=ground * 0.92).rot("Hips", x=-4)
    for leg in ("FL", "FR"):
        low1.rot("Leg" + leg, x=84).rot("Shin" + leg, x=-8)
    for leg in ("BL", "BR"):
        low1.rot("Leg" + leg, x=78).rot("Shin" + leg, x=-60)
    low1.rot("Neck", x=-58).rot("Head", x=30).rot("Ear.L", x=62).rot("Ear.R", x=62)
    low1.rot("TailBase", x=-10).rot("TailMid", x=-10).rot("TailEnd", x=-6)
    low1.rot("Wing.L", y=-55).rot("Wing.R", y=55)

    low2 = stand(layout)  # flat on the belly, legs out in front and behind
    low2.loc("Hips", z=ground).rot("Hips", x=-2)
    for leg in ("FL", "FR"):
        low2.rot("Leg" + leg, x=86, y=-8 if leg == "FL" else 8).rot("Shin" + leg, x=0)
    for leg in ("BL", "BR"):
        low2.rot("Leg" + leg, x=-86, y=-6 if leg == "BL" else 6).rot("Shin" + leg, x=-6)
    low2.rot("Neck", x=-64).rot("Head", x=34).rot("Ear.L", x=75).rot("Ear.R", x=75)
    low2.rot("TailBase", x=0).rot("TailMid", x=-8).rot("TailEnd", x=-6)
    low2.rot("Wing.L", y=-60).rot("Wing.R", y=60)

    low3 = stand(layout)  # a skid, sideways on
    low3.loc("Hips", z=ground * 0.85).rot("Root", z=55).rot("Hips", y=-14)
    for leg in ("FL", "FR"):
        low3.rot("Leg" + leg, x=62).rot("Shin" + leg, x=-30)
    for leg in ("BL", "BR"):
        low3.rot("Leg" + leg, x=58).rot("Shin" + leg, x=-95)
    low3.rot("Neck", x=-52, z=-38).rot("Head", x=26, z=-22, y=10)
    low3.rot("Ear.L", x=60).rot("Ear.R", x=60).rot("TailBase", x=-14, z=20)
    low3.rot("Wing.L", y=-50).rot("Wing.R", y=50)

    def slide(low, jitter):
        def pose(t):
            up = g.pose(t)
            if t < 0.12:
                p = blend(up, low, smooth(t / 0.12))
            elif t < 0.72:
                p = blend(low, low, 0)
                k = math.sin(2 * math.pi * t / 0.12) * jitter
                p.rot("Hips", y=k * 2).loc("Hips", z=abs(k) * 0.006)
                p.rot("TailMid", z=k * 8).rot("TailEnd", z=k * 10)
            else:
                p = blend(low, up, smooth((t - 0.72) / 0.2))
            return p
        return pose

    return [Clip("slide1", 0.92, "once", slide(low1, 1.0)),
            Clip("slide2", 0.92, "once", slide(low2, 0.6)),
            Clip("slide3", 0.92, "once", slide(low3, 1.2))]


def crash(layout):
    """Bonk, squash, a hop backwards onto the bottom, and a dizzy wobble under circling stars."""
    run = Gallop(layout).pose(0.1)
    squash = stand(layout)
    squash.scale("Hips", 1.16, 0.74, 1.12).rot("Hips", x=6)
    squash.rot("Neck", x=22).rot("Head", x=26).rot("Ear.L", y=-55, x=-15).rot("Ear.R", y=55, x=-15)
    for leg in ("FL", "FR"):
        squash.rot("Leg" + leg, x=30).rot("Shin" + leg, x=-10)
    for leg in ("BL", "BR"):
        squash.rot("Leg" + leg, x=20)
    squash.rot("TailBase", x=-50)

    hop = stand(layout)
    hop.scale("Hips", 0.94, 1.1, 0.95).rot("Hips", x=22).loc("Root", y=-0.22, z=0.14)
    hop.rot("Neck", x=8).rot("Head", x=14).rot("Ear.L", y=-30).rot("Ear.R", y=30)
    for leg in ("FL", "FR"):
        hop.rot("Leg" + leg, x=10).rot("Shin" + leg, x=-30)
    for leg in ("BL", "BR"):
        hop.rot("Leg" + leg, x=50).rot("Shin" + leg, x=-40)
    hop.rot("TailBase", x=-30)

    sit = stand(layout)
    sit.loc("Root", y=-0.34).rot("Hips", x=36).loc("Hips", z=-0.1)
    for leg, sx in (("BL", -1), ("BR", 1)):
        sit.rot("Leg" + leg, x=44, y=sx * 22).rot("Shin" + leg, x=-12)
    for leg in ("FL", "FR"):
        sit.rot("Leg" + leg, x=-34).rot("Shin" + leg, x=4)
    sit.rot("Neck", x=-16).rot("Head", x=-10).rot("Ear.L", y=-42, x=10).rot("Ear.R", y=42, x=10)
    sit.rot("TailBase", x=40).rot("TailMid", x=10)

    bump = blend(sit, sit, 0).scale("Hips", 1.06, 0.96, 0.9)

    def pose(t):
        p = keyed(t, [(0.0, run), (0.06, squash), (0.2, hop), (0.4, sit), (0.46, bump), (0.56, sit)])
        if t > 0.4:
            w = smooth((t - 0.42) / 0.2)
            a = 2 * math.pi * 1.4 * (t - 0.4)
            p.rot("Head", y=16 * math.sin(a) * w, z=14 * math.cos(a) * w)
            p.rot("Neck", y=-6 * math.sin(a) * w)
            grow = smooth((t - 0.42) / 0.14)
            d = p.bone("Dizzy")
            d[6] = d[7] = d[8] = max(grow, 0.001)
            p.rot("Dizzy", z=-300 * (t - 0.42))
        return p

    return Clip("crash1", 1.5, "clamp", pose)


def rocket(layout, g):
    ride = stand(layout)
    ride.rot("Hips", x=52).loc("Hips", z=0.1, y=-0.04)
    for leg in ("BL", "BR"):
        ride.rot("Leg" + leg, x=38).rot("Shin" + leg, x=-20)
    for leg in ("FL", "FR"):
        ride.rot("Leg" + leg, x=-10).rot("Shin" + leg, x=-40)
    ride.rot("Neck", x=-38).rot("Head", x=-16).rot("Ear.L", x=50).rot("Ear.R", x=50)
    ride.rot("TailBase", x=30).rot("TailMid", x=14).rot("TailEnd", x=10)
    ride.rot("Wing.L", y=-40).rot("Wing.R", y=40)

    def riding(t):
        p = blend(ride, ride, 0)
        a = 2 * math.pi * t / 0.6
        p.rot("Hips", y=6 * math.sin(a)).loc("Hips", z=0.01 * math.sin(2 * a))
        p.rot("LegFL", x=26 * math.sin(2 * a)).rot("LegFR", x=-26 * math.sin(2 * a))
        p.rot("Ear.L", x=12 * math.sin(3 * a)).rot("Ear.R", x=12 * math.sin(3 * a + 1))
        p.rot("TailMid", z=12 * math.sin(2 * a)).rot("TailEnd", z=14 * math.sin(2 * a + 0.8))
        return p

    return [Clip("DeathRocketStart", 0.5, "once", lambda t: blend(g.pose(t), ride, smooth(t / 0.5))),
            Clip("DeathRocketRide", 0.6, "loop", riding),
            Clip("DeathRocketEnd", 0.5, "once", lambda t: blend(ride, g.pose(t), smooth(t / 0.5)))]


def title_clips(layout, g):
    def idle(length, lively):
        def pose(t):
            p = stand(layout)
            a = 2 * math.pi * t / length
            breath = math.sin(2 * a)
            p.loc("Hips", z=0.004 * breath).rot("Spine", x=1.2 * breath)
            p.rot("Neck", x=3 * math.sin(a), z=6 * math.sin(a + 0.6))
            p.rot("Head", y=10 * window(t, length * 0.3, length * 0.5, 0.25) * lively,
                  z=8 * math.sin(a + 1.2), x=-4 * math.sin(2 * a))
            twitch = window(t, length * 0.72, length * 0.76, 0.05)
            p.rot("Ear.L", x=8 + 26 * twitch, y=-6).rot("Ear.R", x=8, y=6)
            p.rot("TailBase", z=16 * math.sin(2 * a), x=-4).rot("TailMid", z=12 * math.sin(2 * a - 0.8))
            p.rot("TailEnd", z=14 * math.sin(2 * a - 1.6))
            paw = window(t, length * 0.55, length * 0.62, 0.12) * lively
            p.rot("LegFR", x=28 * paw).rot("ShinFR", x=-70 * paw)
            p.rot("Hips", y=-2 * paw)
            p.rot("Wing.L", y=6 * math.sin(2 * a)).rot("Wing.R", y=-6 * math.sin(2 * a))
            return p
        return pose

    rear = stand(layout)
    rear.rot("Hips", x=34).loc("Hips", z=0.08, y=-0.06)
    for leg in ("BL", "BR"):
        rear.rot("Leg" + leg, x=-30).rot("Shin" + leg, x=-6)
    for leg in ("FL", "FR"):
        rear.rot("Leg" + leg, x=20).rot("Shin" + leg, x=-95)
    rear.rot("Neck", x=-20).rot("Head", x=-8, y=8).rot("Ear.L", x=-12).rot("Ear.R", x=-12)
    rear.rot("TailBase", x=-40)
    rear.rot("Wing.L", y=-40).rot("Wing.R", y=40)

    crouch = stand(layout)
    crouch.loc("Hips", z=-0.04).rot("Hips", x=-6).rot("Neck", x=-10).rot("Head", x=6)
    for leg in LEGS:
        crouch.rot("Shin" + leg, x=-14).rot("Leg" + leg, x=8 if leg[0] == "F" else -8)

    def yes(t):
        p = keyed(t, [(0.0, stand(layout)), (0.18, crouch), (0.45, rear), (0.85, rear),
                      (1.15, stand(layout))])
        w = window(t, 0.45, 0.85, 0.1)
        kick = math.sin(2 * math.pi * (t - 0.45) / 0.2)
        p.rot("LegFL", x=22 * kick * w).rot("LegFR", x=-22 * kick * w)
        return p

    sulk = stand(layout)
    sulk.rot("Hips", x=-6).rot("Neck", x=-16).rot("Head", x=8)
    sulk.rot("Ear.L", y=-48, x=20).rot("Ear.R", y=48, x=20).rot("TailBase", x=30)

    def no(t):
        p = keyed(t, [(0.0, stand(layout)), (0.2, sulk), (0.8, sulk), (1.0, stand(layout))])
        w = window(t, 0.2, 0.7, 0.1)
        p.rot("Head", z=24 * math.sin(2 * math.pi * (t - 0.2) / 0.25) * w)
        return p

    return [Clip("idle", 4.0, "loop", idle(4.0, 1.0)),
            Clip("idle_anim", 3.0, "loop", idle(3.0, 0.6)),
            Clip("SelectYes", 1.15, "once", yes),
            Clip("SelectNo", 1.0, "once", no)]


def clips(layout, mode):
    everything = run_clips(layout)
    if mode == "run":
        return everything
    # The title model stands about the menus: it idles first, and can still cheer, sulk and run.
    names = ["idle", "idle_anim", "SelectYes", "SelectNo", "run"]
    return [next(c for c in everything if c.name == n) for n in names]
