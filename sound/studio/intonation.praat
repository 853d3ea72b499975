# Reshapes the pitch of one spoken sentence; see Delivery in speech.py for the last four arguments.
form Intonation
    sentence source
    sentence target
    real lowest
    real highest
    real lift
    real melody
    real arch
    real rise
endform

# Resynthesis cuts unvoiced stretches at random places.
random_initializeWithSeedUnsafelyButPredictably (1)

Read from file: source$
manipulation = To Manipulation: 0.01, lowest, highest
contour = Extract pitch tier
points = Get number of points
mean = Get mean (points): 0, 0
first = Get time from index: 1
last = Get time from index: points

# Work in semitones. Only the first three of a swing are widened, so that a creak does not turn into a yodel.
Formula: "12 * log2(self / mean)"
Formula: "self + (melody - 1) * max(-2, min(3, self)) + lift"
Formula: "self + arch * (sin(pi * (x - first) / (last - first)) - 0.6)"
Formula: "self + rise * max(0, 1 - (last - x) / 0.3)"
Formula: "mean * 2 ^ (self / 12)"

plusObject: manipulation
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: target$
