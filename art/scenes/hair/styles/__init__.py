"""The bride's hair from behind, in hair coordinates: x from the line of her spine, y down, her crown at y = 45.

A style is a *recipe*: a function that takes the number of one of its board's pictures, from 3, and returns that
picture's layers, back to front. The layers of its last picture are those that the decoration dyes one by one.
"""
