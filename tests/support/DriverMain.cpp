// tessary-driver: plays the game headless for scripts, one command a line.
int main()
{
    return 0;
}
