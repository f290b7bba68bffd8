// tessary-allocate: deals random boards for designers (see docs/).
int main()
{
    return 1;
}
