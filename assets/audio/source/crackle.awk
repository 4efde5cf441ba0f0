# Sparse bursts of noise, written as SoX "dat" samples: embers, splinters, gravel, spitting fat.
#
#   seconds   length
#   density   bursts a second
#   decay     the longest burst's time constant, in seconds
#   seed      picks the pattern

# Our own generator, so that every awk renders the same clip.
function uniform() {
  seed = seed * 16807 % 2147483647
  return seed / 2147483647
}

BEGIN {
  RATE = 44100; seed *= 104729
  print "; Sample Rate " RATE
  print "; Channels 1"
  for (s = 0; s < int(seconds * RATE); s++) {
    if (uniform() < density / RATE) {
      level = 0.08 + 0.7 * uniform() ^ 4  # Mostly small ones.
      fall = exp(-1 / (RATE * decay * (0.2 + 0.8 * uniform())))
      brightness = 0.25 + 0.75 * uniform()
    }
    level = level > 1e-6 ? level * fall : 0
    sample += ((2 * uniform() - 1) * level - sample) * brightness
    printf "%.6f %.6f\n", s / RATE, sample
  }
}
