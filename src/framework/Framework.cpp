// Placeholder until the framework lands.
