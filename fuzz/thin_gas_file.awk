# Thins out the sample gas-property file. Its property blocks have 26 rows; its combustion tables have 4 pressures of
# 10 inlet temperatures of 20 fuel-air ratios.

NR == 1 { print; next }
NF == 6 { if (properties++ % 26 % 3 == 0) print; next }
{
    far = rows % 20; tin = int(rows / 20) % 10; pressure = int(rows / 200) % 4
    rows++
    if (pressure % 3 == 0 && tin % 4 == 0 && far % 4 == 0) print
}
