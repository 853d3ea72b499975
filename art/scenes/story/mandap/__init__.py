"""The mandap on a lawn at dusk. `layout` holds the measures that its layers share."""
