    3    2    0    0                                                            Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.1083602E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.7224012E+11  0.7224012E+10  0.1000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1444802E+12  0.7224012E+10  0.2000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2167204E+12  0.7224012E+10  0.3000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2889605E+12  0.7224012E+10  0.4000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3612006E+12  0.7224012E+10  0.5000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4334407E+12  0.7224012E+10  0.6000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5056809E+12  0.7224012E+10  0.7000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5779210E+12  0.7224012E+10  0.8000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6501611E+12  0.7224012E+10  0.9000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7224012E+12  0.7224012E+10  0.1000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.7946413E+12  0.7224012E+10  0.1100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8668815E+12  0.7224012E+10  0.1200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.9391216E+12  0.7224012E+10  0.1300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1011362E+13  0.7224012E+10  0.1400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1083602E+13  0.7224012E+10  0.1500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1155842E+13  0.7224012E+10  0.1600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1228082E+13  0.7224012E+10  0.1700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1300322E+13  0.7224012E+10  0.1800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1372562E+13  0.7224012E+10  0.1900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1444802E+13  0.7224012E+10  0.2000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1517043E+13  0.7224012E+10  0.2100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1589283E+13  0.7224012E+10  0.2200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1661523E+13  0.7224012E+10  0.2300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1733763E+13  0.7224012E+10  0.2400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1806003E+13  0.7224012E+10  0.2500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1878243E+13  0.7224012E+10  0.2600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1950483E+13  0.7224012E+10  0.2700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2022723E+13  0.7224012E+10  0.2800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2094964E+13  0.7224012E+10  0.2900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2167204E+13  0.7224012E+10  0.3000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2239444E+13  0.7224012E+10  0.3100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2311684E+13  0.7224012E+10  0.3200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2383924E+13  0.7224012E+10  0.3300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2456164E+13  0.7224012E+10  0.3400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2528404E+13  0.7224012E+10  0.3500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2600644E+13  0.7224012E+10  0.3600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2672885E+13  0.7224012E+10  0.3700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2745125E+13  0.7224012E+10  0.3800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2817365E+13  0.7224012E+10  0.3900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2889605E+13  0.7224012E+10  0.4000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.2961845E+13  0.7224012E+10  0.4100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3034085E+13  0.7224012E+10  0.4200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3106325E+13  0.7224012E+10  0.4300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3178565E+13  0.7224012E+10  0.4400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3250805E+13  0.7224012E+10  0.4500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3323046E+13  0.7224012E+10  0.4600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3395286E+13  0.7224012E+10  0.4700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3467526E+13  0.7224012E+10  0.4800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3539766E+13  0.7224012E+10  0.4900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3612006E+13  0.7224012E+10  0.5000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3684246E+13  0.7224012E+10  0.5100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3756486E+13  0.7224012E+10  0.5200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3828726E+13  0.7224012E+10  0.5300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3900967E+13  0.7224012E+10  0.5400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.3973207E+13  0.7224012E+10  0.5500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4045447E+13  0.7224012E+10  0.5600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4117687E+13  0.7224012E+10  0.5700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4189927E+13  0.7224012E+10  0.5800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4262167E+13  0.7224012E+10  0.5900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4334407E+13  0.7224012E+10  0.6000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4406647E+13  0.7224012E+10  0.6100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4478888E+13  0.7224012E+10  0.6200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4551128E+13  0.7224012E+10  0.6300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4623368E+13  0.7224012E+10  0.6400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4695608E+13  0.7224012E+10  0.6500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4767848E+13  0.7224012E+10  0.6600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4840088E+13  0.7224012E+10  0.6700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.4912328E+13  0.7224012E+10  0.6800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.4984568E+13  0.7224012E+10  0.6900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5056809E+13  0.7224012E+10  0.7000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5129049E+13  0.7224012E+10  0.7100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5201289E+13  0.7224012E+10  0.7200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5273529E+13  0.7224012E+10  0.7300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5345769E+13  0.7224012E+10  0.7400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5418009E+13  0.7224012E+10  0.7500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5490249E+13  0.7224012E+10  0.7600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5562489E+13  0.7224012E+10  0.7700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5634730E+13  0.7224012E+10  0.7800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5706970E+13  0.7224012E+10  0.7900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5779210E+13  0.7224012E+10  0.8000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5851450E+13  0.7224012E+10  0.8100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.5923690E+13  0.7224012E+10  0.8200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.5995930E+13  0.7224012E+10  0.8300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.6068170E+13  0.7224012E+10  0.8400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.6140410E+13  0.7224012E+10  0.8500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.6212650E+13  0.7224012E+10  0.8600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6284891E+13  0.7224012E+10  0.8700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6357131E+13  0.7224012E+10  0.8800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6429371E+13  0.7224012E+10  0.8900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6501611E+13  0.7224012E+10  0.9000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6573851E+13  0.7224012E+10  0.9100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6646091E+13  0.7224012E+10  0.9200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6718331E+13  0.7224012E+10  0.9300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6790571E+13  0.7224012E+10  0.9400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.6862812E+13  0.7224012E+10  0.9500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.6935052E+13  0.7224012E+10  0.9600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7007292E+13  0.7224012E+10  0.9700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7079532E+13  0.7224012E+10  0.9800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7151772E+13  0.7224012E+10  0.9900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7224012E+13  0.7224012E+10  0.1000000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7296252E+13  0.7224012E+10  0.1010000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7368492E+13  0.7224012E+10  0.1020000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7440733E+13  0.7224012E+10  0.1030000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.7512973E+13  0.7224012E+10  0.1040000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.7585213E+13  0.7224012E+10  0.1050000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.7657453E+13  0.7224012E+10  0.1060000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.7729693E+13  0.7224012E+10  0.1070000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.7801933E+13  0.7224012E+10  0.1080000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.7874173E+13  0.7224012E+10  0.1090000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.7946413E+13  0.7224012E+10  0.1100000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8018654E+13  0.7224012E+10  0.1110000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.8090894E+13  0.7224012E+10  0.1120000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.8163134E+13  0.7224012E+10  0.1130000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.8235374E+13  0.7224012E+10  0.1140000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.8307614E+13  0.7224012E+10  0.1150000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.8379854E+13  0.7224012E+10  0.1160000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.8452094E+13  0.7224012E+10  0.1170000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.8524334E+13  0.7224012E+10  0.1180000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.8596574E+13  0.7224012E+10  0.1190000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.8668815E+13  0.7224012E+10  0.1200000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.8741055E+13  0.7224012E+10  0.1210000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.8813295E+13  0.7224012E+10  0.1220000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.8885535E+13  0.7224012E+10  0.1230000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.8957775E+13  0.7224012E+10  0.1240000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9030015E+13  0.7224012E+10  0.1250000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.9102255E+13  0.7224012E+10  0.1260000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.9174495E+13  0.7224012E+10  0.1270000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.9246736E+13  0.7224012E+10  0.1280000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.9318976E+13  0.7224012E+10  0.1290000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.9391216E+13  0.7224012E+10  0.1300000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.9463456E+13  0.7224012E+10  0.1310000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.9535696E+13  0.7224012E+10  0.1320000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.9607936E+13  0.7224012E+10  0.1330000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.9680176E+13  0.7224012E+10  0.1340000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.9752416E+13  0.7224012E+10  0.1350000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.9824657E+13  0.7224012E+10  0.1360000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.9896897E+13  0.7224012E+10  0.1370000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.9969137E+13  0.7224012E+10  0.1380000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1004138E+14  0.7224012E+10  0.1390000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1011362E+14  0.7224012E+10  0.1400000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1018586E+14  0.7224012E+10  0.1410000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1025810E+14  0.7224012E+10  0.1420000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1033034E+14  0.7224012E+10  0.1430000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1040258E+14  0.7224012E+10  0.1440000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1047482E+14  0.7224012E+10  0.1450000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1054706E+14  0.7224012E+10  0.1460000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1061930E+14  0.7224012E+10  0.1470000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1069154E+14  0.7224012E+10  0.1480000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1076378E+14  0.7224012E+10  0.1490000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1083602E+14  0.7224012E+10  0.1500000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    3                                                                           Line 6 : number of output p-y curves
  0.9250000E+02   17                                                            Line 7:  p-y curve depth in PISA soil, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for PISA
  0.7487812E-01  0.3844664E+04                                                  Line 8(2): y, p, for PISA
  0.1497562E+00  0.5551257E+04                                                  Line 8(3): y, p, for PISA
  0.2246344E+00  0.6790076E+04                                                  Line 8(4): y, p, for PISA
  0.2995125E+00  0.7739818E+04                                                  Line 8(5): y, p, for PISA
  0.3743906E+00  0.8465023E+04                                                  Line 8(6): y, p, for PISA
  0.4492687E+00  0.8991059E+04                                                  Line 8(7): y, p, for PISA
  0.5241469E+00  0.9321371E+04                                                  Line 8(8): y, p, for PISA
  0.5990250E+00  0.9439421E+04                                                  Line 8(9): y, p, for PISA
  0.6739031E+00  0.9439421E+04                                                  Line 8(10): y, p, for PISA
  0.7487812E+00  0.9439421E+04                                                  Line 8(11): y, p, for PISA
  0.8236594E+00  0.9439421E+04                                                  Line 8(12): y, p, for PISA
  0.8985375E+00  0.9439421E+04                                                  Line 8(13): y, p, for PISA
  0.9734156E+00  0.9439421E+04                                                  Line 8(14): y, p, for PISA
  0.1048294E+01  0.9439421E+04                                                  Line 8(15): y, p, for PISA
  0.1123172E+01  0.9439421E+04                                                  Line 8(16): y, p, for PISA
  0.1198050E+01  0.9439421E+04                                                  Line 8(17): y, p, for PISA
  0.1050000E+03   17                                                            Line 7:  p-y curve depth in PISA soil, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for PISA
  0.1684758E+00  0.1172704E+05                                                  Line 8(2): y, p, for PISA
  0.3369516E+00  0.1697974E+05                                                  Line 8(3): y, p, for PISA
  0.5054273E+00  0.2080961E+05                                                  Line 8(4): y, p, for PISA
  0.6739031E+00  0.2375740E+05                                                  Line 8(5): y, p, for PISA
  0.8423789E+00  0.2601730E+05                                                  Line 8(6): y, p, for PISA
  0.1010855E+01  0.2766385E+05                                                  Line 8(7): y, p, for PISA
  0.1179330E+01  0.2870325E+05                                                  Line 8(8): y, p, for PISA
  0.1347806E+01  0.2907704E+05                                                  Line 8(9): y, p, for PISA
  0.1516282E+01  0.2907704E+05                                                  Line 8(10): y, p, for PISA
  0.1684758E+01  0.2907704E+05                                                  Line 8(11): y, p, for PISA
  0.1853234E+01  0.2907704E+05                                                  Line 8(12): y, p, for PISA
  0.2021709E+01  0.2907704E+05                                                  Line 8(13): y, p, for PISA
  0.2190185E+01  0.2907704E+05                                                  Line 8(14): y, p, for PISA
  0.2358661E+01  0.2907704E+05                                                  Line 8(15): y, p, for PISA
  0.2527137E+01  0.2907704E+05                                                  Line 8(16): y, p, for PISA
  0.2695613E+01  0.2907704E+05                                                  Line 8(17): y, p, for PISA
  0.1175000E+03   17                                                            Line 7:  p-y curve depth in PISA soil, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                  Line 8(1): y, p, for PISA
  0.2128115E+00  0.1713248E+05                                                  Line 8(2): y, p, for PISA
  0.4256230E+00  0.2490076E+05                                                  Line 8(3): y, p, for PISA
  0.6384345E+00  0.3059875E+05                                                  Line 8(4): y, p, for PISA
  0.8512461E+00  0.3500781E+05                                                  Line 8(5): y, p, for PISA
  0.1064058E+01  0.3840637E+05                                                  Line 8(6): y, p, for PISA
  0.1276869E+01  0.4089753E+05                                                  Line 8(7): y, p, for PISA
  0.1489681E+01  0.4248157E+05                                                  Line 8(8): y, p, for PISA
  0.1702492E+01  0.4305617E+05                                                  Line 8(9): y, p, for PISA
  0.1915304E+01  0.4305617E+05                                                  Line 8(10): y, p, for PISA
  0.2128115E+01  0.4305617E+05                                                  Line 8(11): y, p, for PISA
  0.2340927E+01  0.4305617E+05                                                  Line 8(12): y, p, for PISA
  0.2553738E+01  0.4305617E+05                                                  Line 8(13): y, p, for PISA
  0.2766550E+01  0.4305617E+05                                                  Line 8(14): y, p, for PISA
  0.2979361E+01  0.4305617E+05                                                  Line 8(15): y, p, for PISA
  0.3192173E+01  0.4305617E+05                                                  Line 8(16): y, p, for PISA
  0.3404984E+01  0.4305617E+05                                                  Line 8(17): y, p, for PISA
    3  501    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.3013628E+00  0.0000000E+00  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  0.2450000E+00  0.3003546E+00  0.1225000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  0.4900000E+00  0.2993465E+00  0.2450000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  0.7350000E+00  0.2983383E+00  0.3675000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  0.9800000E+00  0.2973302E+00  0.4900000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1225000E+01  0.2963221E+00  0.6125000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1470000E+01  0.2953141E+00  0.7350000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1715000E+01  0.2943062E+00  0.8575000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  0.1960000E+01  0.2932983E+00  0.9800000E+04  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  0.2205000E+01  0.2922905E+00  0.1102500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  0.2450000E+01  0.2912828E+00  0.1225000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2695000E+01  0.2902752E+00  0.1347500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  0.2940000E+01  0.2892677E+00  0.1470000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  0.3185000E+01  0.2882603E+00  0.1592500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  0.3430000E+01  0.2872530E+00  0.1715000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  0.3675000E+01  0.2862459E+00  0.1837500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  0.3920000E+01  0.2852390E+00  0.1960000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  0.4165000E+01  0.2842322E+00  0.2082500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  0.4410000E+01  0.2832256E+00  0.2205000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  0.4655000E+01  0.2822191E+00  0.2327500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  0.4900000E+01  0.2812129E+00  0.2450000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  0.5145000E+01  0.2802069E+00  0.2572500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  0.5390000E+01  0.2792011E+00  0.2695000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  0.5635000E+01  0.2781955E+00  0.2817500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  0.5880000E+01  0.2771901E+00  0.2940000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  0.6125000E+01  0.2761850E+00  0.3062500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  0.6370000E+01  0.2751801E+00  0.3185000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  0.6615000E+01  0.2741755E+00  0.3307500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  0.6860000E+01  0.2731712E+00  0.3430000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  0.7105000E+01  0.2721672E+00  0.3552500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  0.7350000E+01  0.2711634E+00  0.3675000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  0.7595000E+01  0.2701600E+00  0.3797500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  0.7840000E+01  0.2691568E+00  0.3920000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  0.8085000E+01  0.2681541E+00  0.4042500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  0.8330000E+01  0.2671516E+00  0.4165000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  0.8575000E+01  0.2661495E+00  0.4287500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  0.8820000E+01  0.2651477E+00  0.4410000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  0.9065000E+01  0.2641463E+00  0.4532500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  0.9310000E+01  0.2631453E+00  0.4655000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  0.9555000E+01  0.2621447E+00  0.4777500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  0.9800000E+01  0.2611444E+00  0.4900000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1004500E+02  0.2601446E+00  0.5022500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1029000E+02  0.2591452E+00  0.5145000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1053500E+02  0.2581462E+00  0.5267500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1078000E+02  0.2571477E+00  0.5390000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1102500E+02  0.2561496E+00  0.5512500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1127000E+02  0.2551520E+00  0.5635000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1151500E+02  0.2541548E+00  0.5757500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1176000E+02  0.2531581E+00  0.5880000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1200500E+02  0.2521619E+00  0.6002500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1225000E+02  0.2511662E+00  0.6125000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1249500E+02  0.2501710E+00  0.6247500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1274000E+02  0.2491763E+00  0.6370000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1298500E+02  0.2481822E+00  0.6492500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1323000E+02  0.2471886E+00  0.6615000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1347500E+02  0.2461955E+00  0.6737500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1372000E+02  0.2452030E+00  0.6860000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1396500E+02  0.2442111E+00  0.6982500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1421000E+02  0.2432198E+00  0.7105000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1445500E+02  0.2422290E+00  0.7227500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1470000E+02  0.2412388E+00  0.7350000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1494500E+02  0.2402493E+00  0.7472500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1519000E+02  0.2392604E+00  0.7595000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1543500E+02  0.2382721E+00  0.7717500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1568000E+02  0.2372844E+00  0.7840000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1592500E+02  0.2362974E+00  0.7962500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1617000E+02  0.2353111E+00  0.8085000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1641500E+02  0.2343254E+00  0.8207500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1666000E+02  0.2333404E+00  0.8330000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1690500E+02  0.2323562E+00  0.8452500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1715000E+02  0.2313726E+00  0.8575000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1739500E+02  0.2303897E+00  0.8697500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1764000E+02  0.2294075E+00  0.8820000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1788500E+02  0.2284261E+00  0.8942500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1813000E+02  0.2274454E+00  0.9065000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1837500E+02  0.2264655E+00  0.9187500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1862000E+02  0.2254863E+00  0.9310000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1886500E+02  0.2245080E+00  0.9432500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1911000E+02  0.2235303E+00  0.9555000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1935500E+02  0.2225535E+00  0.9677500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  0.1960000E+02  0.2215775E+00  0.9800000E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  0.1984500E+02  0.2206023E+00  0.9922500E+05  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2009000E+02  0.2196280E+00  0.1004500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2033500E+02  0.2186544E+00  0.1016750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  0.2058000E+02  0.2176817E+00  0.1029000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  0.2082500E+02  0.2167099E+00  0.1041250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  0.2107000E+02  0.2157389E+00  0.1053500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  0.2131500E+02  0.2147689E+00  0.1065750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  0.2156000E+02  0.2137996E+00  0.1078000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  0.2180500E+02  0.2128313E+00  0.1090250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  0.2205000E+02  0.2118639E+00  0.1102500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  0.2229500E+02  0.2108974E+00  0.1114750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  0.2254000E+02  0.2099319E+00  0.1127000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  0.2278500E+02  0.2089672E+00  0.1139250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  0.2303000E+02  0.2080036E+00  0.1151500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  0.2327500E+02  0.2070408E+00  0.1163750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  0.2352000E+02  0.2060791E+00  0.1176000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  0.2376500E+02  0.2051183E+00  0.1188250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  0.2401000E+02  0.2041585E+00  0.1200500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  0.2425500E+02  0.2031997E+00  0.1212750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(100): nodal depth, y, M, V, p, EI
  0.2450000E+02  0.2022419E+00  0.1225000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(101): nodal depth, y, M, V, p, EI
  0.2474500E+02  0.2012852E+00  0.1237250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(102): nodal depth, y, M, V, p, EI
  0.2499000E+02  0.2003294E+00  0.1249500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(103): nodal depth, y, M, V, p, EI
  0.2523500E+02  0.1993747E+00  0.1261750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(104): nodal depth, y, M, V, p, EI
  0.2548000E+02  0.1984211E+00  0.1274000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(105): nodal depth, y, M, V, p, EI
  0.2572500E+02  0.1974685E+00  0.1286250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(106): nodal depth, y, M, V, p, EI
  0.2597000E+02  0.1965169E+00  0.1298500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(107): nodal depth, y, M, V, p, EI
  0.2621500E+02  0.1955665E+00  0.1310750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(108): nodal depth, y, M, V, p, EI
  0.2646000E+02  0.1946171E+00  0.1323000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(109): nodal depth, y, M, V, p, EI
  0.2670500E+02  0.1936689E+00  0.1335250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(110): nodal depth, y, M, V, p, EI
  0.2695000E+02  0.1927217E+00  0.1347500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(111): nodal depth, y, M, V, p, EI
  0.2719500E+02  0.1917757E+00  0.1359750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(112): nodal depth, y, M, V, p, EI
  0.2744000E+02  0.1908308E+00  0.1372000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(113): nodal depth, y, M, V, p, EI
  0.2768500E+02  0.1898870E+00  0.1384250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(114): nodal depth, y, M, V, p, EI
  0.2793000E+02  0.1889444E+00  0.1396500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(115): nodal depth, y, M, V, p, EI
  0.2817500E+02  0.1880030E+00  0.1408750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(116): nodal depth, y, M, V, p, EI
  0.2842000E+02  0.1870627E+00  0.1421000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(117): nodal depth, y, M, V, p, EI
  0.2866500E+02  0.1861236E+00  0.1433250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(118): nodal depth, y, M, V, p, EI
  0.2891000E+02  0.1851857E+00  0.1445500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(119): nodal depth, y, M, V, p, EI
  0.2915500E+02  0.1842490E+00  0.1457750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(120): nodal depth, y, M, V, p, EI
  0.2940000E+02  0.1833135E+00  0.1470000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(121): nodal depth, y, M, V, p, EI
  0.2964500E+02  0.1823792E+00  0.1482250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(122): nodal depth, y, M, V, p, EI
  0.2989000E+02  0.1814462E+00  0.1494500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(123): nodal depth, y, M, V, p, EI
  0.3013500E+02  0.1805144E+00  0.1506750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(124): nodal depth, y, M, V, p, EI
  0.3038000E+02  0.1795838E+00  0.1519000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(125): nodal depth, y, M, V, p, EI
  0.3062500E+02  0.1786545E+00  0.1531250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(126): nodal depth, y, M, V, p, EI
  0.3087000E+02  0.1777265E+00  0.1543500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(127): nodal depth, y, M, V, p, EI
  0.3111500E+02  0.1767998E+00  0.1555750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(128): nodal depth, y, M, V, p, EI
  0.3136000E+02  0.1758743E+00  0.1568000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(129): nodal depth, y, M, V, p, EI
  0.3160500E+02  0.1749502E+00  0.1580250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(130): nodal depth, y, M, V, p, EI
  0.3185000E+02  0.1740274E+00  0.1592500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(131): nodal depth, y, M, V, p, EI
  0.3209500E+02  0.1731059E+00  0.1604750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(132): nodal depth, y, M, V, p, EI
  0.3234000E+02  0.1721857E+00  0.1617000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(133): nodal depth, y, M, V, p, EI
  0.3258500E+02  0.1712669E+00  0.1629250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(134): nodal depth, y, M, V, p, EI
  0.3283000E+02  0.1703494E+00  0.1641500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(135): nodal depth, y, M, V, p, EI
  0.3307500E+02  0.1694333E+00  0.1653750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(136): nodal depth, y, M, V, p, EI
  0.3332000E+02  0.1685186E+00  0.1666000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(137): nodal depth, y, M, V, p, EI
  0.3356500E+02  0.1676052E+00  0.1678250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(138): nodal depth, y, M, V, p, EI
  0.3381000E+02  0.1666933E+00  0.1690500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(139): nodal depth, y, M, V, p, EI
  0.3405500E+02  0.1657827E+00  0.1702750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(140): nodal depth, y, M, V, p, EI
  0.3430000E+02  0.1648736E+00  0.1715000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(141): nodal depth, y, M, V, p, EI
  0.3454500E+02  0.1639659E+00  0.1727250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(142): nodal depth, y, M, V, p, EI
  0.3479000E+02  0.1630596E+00  0.1739500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(143): nodal depth, y, M, V, p, EI
  0.3503500E+02  0.1621548E+00  0.1751750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(144): nodal depth, y, M, V, p, EI
  0.3528000E+02  0.1612514E+00  0.1764000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(145): nodal depth, y, M, V, p, EI
  0.3552500E+02  0.1603495E+00  0.1776250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(146): nodal depth, y, M, V, p, EI
  0.3577000E+02  0.1594491E+00  0.1788500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(147): nodal depth, y, M, V, p, EI
  0.3601500E+02  0.1585501E+00  0.1800750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(148): nodal depth, y, M, V, p, EI
  0.3626000E+02  0.1576527E+00  0.1813000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(149): nodal depth, y, M, V, p, EI
  0.3650500E+02  0.1567567E+00  0.1825250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(150): nodal depth, y, M, V, p, EI
  0.3675000E+02  0.1558623E+00  0.1837500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(151): nodal depth, y, M, V, p, EI
  0.3699500E+02  0.1549694E+00  0.1849750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(152): nodal depth, y, M, V, p, EI
  0.3724000E+02  0.1540781E+00  0.1862000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(153): nodal depth, y, M, V, p, EI
  0.3748500E+02  0.1531882E+00  0.1874250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(154): nodal depth, y, M, V, p, EI
  0.3773000E+02  0.1523000E+00  0.1886500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(155): nodal depth, y, M, V, p, EI
  0.3797500E+02  0.1514133E+00  0.1898750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(156): nodal depth, y, M, V, p, EI
  0.3822000E+02  0.1505282E+00  0.1911000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(157): nodal depth, y, M, V, p, EI
  0.3846500E+02  0.1496447E+00  0.1923250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(158): nodal depth, y, M, V, p, EI
  0.3871000E+02  0.1487627E+00  0.1935500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(159): nodal depth, y, M, V, p, EI
  0.3895500E+02  0.1478824E+00  0.1947750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(160): nodal depth, y, M, V, p, EI
  0.3920000E+02  0.1470037E+00  0.1960000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(161): nodal depth, y, M, V, p, EI
  0.3944500E+02  0.1461267E+00  0.1972250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(162): nodal depth, y, M, V, p, EI
  0.3969000E+02  0.1452512E+00  0.1984500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(163): nodal depth, y, M, V, p, EI
  0.3993500E+02  0.1443774E+00  0.1996750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(164): nodal depth, y, M, V, p, EI
  0.4018000E+02  0.1435053E+00  0.2009000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(165): nodal depth, y, M, V, p, EI
  0.4042500E+02  0.1426349E+00  0.2021250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(166): nodal depth, y, M, V, p, EI
  0.4067000E+02  0.1417661E+00  0.2033500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(167): nodal depth, y, M, V, p, EI
  0.4091500E+02  0.1408990E+00  0.2045750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(168): nodal depth, y, M, V, p, EI
  0.4116000E+02  0.1400336E+00  0.2058000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(169): nodal depth, y, M, V, p, EI
  0.4140500E+02  0.1391699E+00  0.2070250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(170): nodal depth, y, M, V, p, EI
  0.4165000E+02  0.1383080E+00  0.2082500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(171): nodal depth, y, M, V, p, EI
  0.4189500E+02  0.1374478E+00  0.2094750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(172): nodal depth, y, M, V, p, EI
  0.4214000E+02  0.1365893E+00  0.2107000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(173): nodal depth, y, M, V, p, EI
  0.4238500E+02  0.1357325E+00  0.2119250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(174): nodal depth, y, M, V, p, EI
  0.4263000E+02  0.1348776E+00  0.2131500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(175): nodal depth, y, M, V, p, EI
  0.4287500E+02  0.1340244E+00  0.2143750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(176): nodal depth, y, M, V, p, EI
  0.4312000E+02  0.1331729E+00  0.2156000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(177): nodal depth, y, M, V, p, EI
  0.4336500E+02  0.1323233E+00  0.2168250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(178): nodal depth, y, M, V, p, EI
  0.4361000E+02  0.1314755E+00  0.2180500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(179): nodal depth, y, M, V, p, EI
  0.4385500E+02  0.1306295E+00  0.2192750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(180): nodal depth, y, M, V, p, EI
  0.4410000E+02  0.1297853E+00  0.2205000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(181): nodal depth, y, M, V, p, EI
  0.4434500E+02  0.1289429E+00  0.2217250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(182): nodal depth, y, M, V, p, EI
  0.4459000E+02  0.1281024E+00  0.2229500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(183): nodal depth, y, M, V, p, EI
  0.4483500E+02  0.1272637E+00  0.2241750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(184): nodal depth, y, M, V, p, EI
  0.4508000E+02  0.1264269E+00  0.2254000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(185): nodal depth, y, M, V, p, EI
  0.4532500E+02  0.1255920E+00  0.2266250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(186): nodal depth, y, M, V, p, EI
  0.4557000E+02  0.1247590E+00  0.2278500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(187): nodal depth, y, M, V, p, EI
  0.4581500E+02  0.1239278E+00  0.2290750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(188): nodal depth, y, M, V, p, EI
  0.4606000E+02  0.1230985E+00  0.2303000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(189): nodal depth, y, M, V, p, EI
  0.4630500E+02  0.1222712E+00  0.2315250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(190): nodal depth, y, M, V, p, EI
  0.4655000E+02  0.1214458E+00  0.2327500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(191): nodal depth, y, M, V, p, EI
  0.4679500E+02  0.1206223E+00  0.2339750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(192): nodal depth, y, M, V, p, EI
  0.4704000E+02  0.1198008E+00  0.2352000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(193): nodal depth, y, M, V, p, EI
  0.4728500E+02  0.1189812E+00  0.2364250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(194): nodal depth, y, M, V, p, EI
  0.4753000E+02  0.1181636E+00  0.2376500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(195): nodal depth, y, M, V, p, EI
  0.4777500E+02  0.1173479E+00  0.2388750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(196): nodal depth, y, M, V, p, EI
  0.4802000E+02  0.1165343E+00  0.2401000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(197): nodal depth, y, M, V, p, EI
  0.4826500E+02  0.1157226E+00  0.2413250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(198): nodal depth, y, M, V, p, EI
  0.4851000E+02  0.1149130E+00  0.2425500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(199): nodal depth, y, M, V, p, EI
  0.4875500E+02  0.1141053E+00  0.2437750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(200): nodal depth, y, M, V, p, EI
  0.4900000E+02  0.1132997E+00  0.2450000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(201): nodal depth, y, M, V, p, EI
  0.4924500E+02  0.1124961E+00  0.2462250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(202): nodal depth, y, M, V, p, EI
  0.4949000E+02  0.1116946E+00  0.2474500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(203): nodal depth, y, M, V, p, EI
  0.4973500E+02  0.1108951E+00  0.2486750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(204): nodal depth, y, M, V, p, EI
  0.4998000E+02  0.1100977E+00  0.2499000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(205): nodal depth, y, M, V, p, EI
  0.5022500E+02  0.1093024E+00  0.2511250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(206): nodal depth, y, M, V, p, EI
  0.5047000E+02  0.1085091E+00  0.2523500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(207): nodal depth, y, M, V, p, EI
  0.5071500E+02  0.1077180E+00  0.2535750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(208): nodal depth, y, M, V, p, EI
  0.5096000E+02  0.1069289E+00  0.2548000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(209): nodal depth, y, M, V, p, EI
  0.5120500E+02  0.1061420E+00  0.2560250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(210): nodal depth, y, M, V, p, EI
  0.5145000E+02  0.1053572E+00  0.2572500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(211): nodal depth, y, M, V, p, EI
  0.5169500E+02  0.1045745E+00  0.2584750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(212): nodal depth, y, M, V, p, EI
  0.5194000E+02  0.1037940E+00  0.2597000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(213): nodal depth, y, M, V, p, EI
  0.5218500E+02  0.1030156E+00  0.2609250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(214): nodal depth, y, M, V, p, EI
  0.5243000E+02  0.1022395E+00  0.2621500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(215): nodal depth, y, M, V, p, EI
  0.5267500E+02  0.1014654E+00  0.2633750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(216): nodal depth, y, M, V, p, EI
  0.5292000E+02  0.1006936E+00  0.2646000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(217): nodal depth, y, M, V, p, EI
  0.5316500E+02  0.9992400E-01  0.2658250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(218): nodal depth, y, M, V, p, EI
  0.5341000E+02  0.9915658E-01  0.2670500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(219): nodal depth, y, M, V, p, EI
  0.5365500E+02  0.9839138E-01  0.2682750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(220): nodal depth, y, M, V, p, EI
  0.5390000E+02  0.9762842E-01  0.2695000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(221): nodal depth, y, M, V, p, EI
  0.5414500E+02  0.9686769E-01  0.2707250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(222): nodal depth, y, M, V, p, EI
  0.5439000E+02  0.9610921E-01  0.2719500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(223): nodal depth, y, M, V, p, EI
  0.5463500E+02  0.9535299E-01  0.2731750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(224): nodal depth, y, M, V, p, EI
  0.5488000E+02  0.9459904E-01  0.2744000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(225): nodal depth, y, M, V, p, EI
  0.5512500E+02  0.9384737E-01  0.2756250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(226): nodal depth, y, M, V, p, EI
  0.5537000E+02  0.9309799E-01  0.2768500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(227): nodal depth, y, M, V, p, EI
  0.5561500E+02  0.9235091E-01  0.2780750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(228): nodal depth, y, M, V, p, EI
  0.5586000E+02  0.9160614E-01  0.2793000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(229): nodal depth, y, M, V, p, EI
  0.5610500E+02  0.9086369E-01  0.2805250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(230): nodal depth, y, M, V, p, EI
  0.5635000E+02  0.9012358E-01  0.2817500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(231): nodal depth, y, M, V, p, EI
  0.5659500E+02  0.8938580E-01  0.2829750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(232): nodal depth, y, M, V, p, EI
  0.5684000E+02  0.8865038E-01  0.2842000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(233): nodal depth, y, M, V, p, EI
  0.5708500E+02  0.8791731E-01  0.2854250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(234): nodal depth, y, M, V, p, EI
  0.5733000E+02  0.8718662E-01  0.2866500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(235): nodal depth, y, M, V, p, EI
  0.5757500E+02  0.8645831E-01  0.2878750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(236): nodal depth, y, M, V, p, EI
  0.5782000E+02  0.8573240E-01  0.2891000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(237): nodal depth, y, M, V, p, EI
  0.5806500E+02  0.8500888E-01  0.2903250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(238): nodal depth, y, M, V, p, EI
  0.5831000E+02  0.8428778E-01  0.2915500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(239): nodal depth, y, M, V, p, EI
  0.5855500E+02  0.8356910E-01  0.2927750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(240): nodal depth, y, M, V, p, EI
  0.5880000E+02  0.8285285E-01  0.2940000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(241): nodal depth, y, M, V, p, EI
  0.5904500E+02  0.8213904E-01  0.2952250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(242): nodal depth, y, M, V, p, EI
  0.5929000E+02  0.8142769E-01  0.2964500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(243): nodal depth, y, M, V, p, EI
  0.5953500E+02  0.8071880E-01  0.2976750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(244): nodal depth, y, M, V, p, EI
  0.5978000E+02  0.8001239E-01  0.2989000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(245): nodal depth, y, M, V, p, EI
  0.6002500E+02  0.7930846E-01  0.3001250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(246): nodal depth, y, M, V, p, EI
  0.6027000E+02  0.7860702E-01  0.3013500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(247): nodal depth, y, M, V, p, EI
  0.6051500E+02  0.7790808E-01  0.3025750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(248): nodal depth, y, M, V, p, EI
  0.6076000E+02  0.7721166E-01  0.3038000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(249): nodal depth, y, M, V, p, EI
  0.6100500E+02  0.7651777E-01  0.3050250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(250): nodal depth, y, M, V, p, EI
  0.6125000E+02  0.7582641E-01  0.3062500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(251): nodal depth, y, M, V, p, EI
  0.6149500E+02  0.7513759E-01  0.3074750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(252): nodal depth, y, M, V, p, EI
  0.6174000E+02  0.7445133E-01  0.3087000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(253): nodal depth, y, M, V, p, EI
  0.6198500E+02  0.7376763E-01  0.3099250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(254): nodal depth, y, M, V, p, EI
  0.6223000E+02  0.7308651E-01  0.3111500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(255): nodal depth, y, M, V, p, EI
  0.6247500E+02  0.7240797E-01  0.3123750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(256): nodal depth, y, M, V, p, EI
  0.6272000E+02  0.7173203E-01  0.3136000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(257): nodal depth, y, M, V, p, EI
  0.6296500E+02  0.7105870E-01  0.3148250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(258): nodal depth, y, M, V, p, EI
  0.6321000E+02  0.7038798E-01  0.3160500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(259): nodal depth, y, M, V, p, EI
  0.6345500E+02  0.6971989E-01  0.3172750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(260): nodal depth, y, M, V, p, EI
  0.6370000E+02  0.6905443E-01  0.3185000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(261): nodal depth, y, M, V, p, EI
  0.6394500E+02  0.6839162E-01  0.3197250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(262): nodal depth, y, M, V, p, EI
  0.6419000E+02  0.6773147E-01  0.3209500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(263): nodal depth, y, M, V, p, EI
  0.6443500E+02  0.6707398E-01  0.3221750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(264): nodal depth, y, M, V, p, EI
  0.6468000E+02  0.6641917E-01  0.3234000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(265): nodal depth, y, M, V, p, EI
  0.6492500E+02  0.6576705E-01  0.3246250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(266): nodal depth, y, M, V, p, EI
  0.6517000E+02  0.6511762E-01  0.3258500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(267): nodal depth, y, M, V, p, EI
  0.6541500E+02  0.6447091E-01  0.3270750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(268): nodal depth, y, M, V, p, EI
  0.6566000E+02  0.6382691E-01  0.3283000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(269): nodal depth, y, M, V, p, EI
  0.6590500E+02  0.6318563E-01  0.3295250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(270): nodal depth, y, M, V, p, EI
  0.6615000E+02  0.6254710E-01  0.3307500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(271): nodal depth, y, M, V, p, EI
  0.6639500E+02  0.6191131E-01  0.3319750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(272): nodal depth, y, M, V, p, EI
  0.6664000E+02  0.6127829E-01  0.3332000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(273): nodal depth, y, M, V, p, EI
  0.6688500E+02  0.6064803E-01  0.3344250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(274): nodal depth, y, M, V, p, EI
  0.6713000E+02  0.6002055E-01  0.3356500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(275): nodal depth, y, M, V, p, EI
  0.6737500E+02  0.5939586E-01  0.3368750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(276): nodal depth, y, M, V, p, EI
  0.6762000E+02  0.5877396E-01  0.3381000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(277): nodal depth, y, M, V, p, EI
  0.6786500E+02  0.5815488E-01  0.3393250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(278): nodal depth, y, M, V, p, EI
  0.6811000E+02  0.5753862E-01  0.3405500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(279): nodal depth, y, M, V, p, EI
  0.6835500E+02  0.5692519E-01  0.3417750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(280): nodal depth, y, M, V, p, EI
  0.6860000E+02  0.5631459E-01  0.3430000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(281): nodal depth, y, M, V, p, EI
  0.6884500E+02  0.5570685E-01  0.3442250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(282): nodal depth, y, M, V, p, EI
  0.6909000E+02  0.5510196E-01  0.3454500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(283): nodal depth, y, M, V, p, EI
  0.6933500E+02  0.5449995E-01  0.3466750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(284): nodal depth, y, M, V, p, EI
  0.6958000E+02  0.5390082E-01  0.3479000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(285): nodal depth, y, M, V, p, EI
  0.6982500E+02  0.5330458E-01  0.3491250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(286): nodal depth, y, M, V, p, EI
  0.7007000E+02  0.5271124E-01  0.3503500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(287): nodal depth, y, M, V, p, EI
  0.7031500E+02  0.5212081E-01  0.3515750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(288): nodal depth, y, M, V, p, EI
  0.7056000E+02  0.5153330E-01  0.3528000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(289): nodal depth, y, M, V, p, EI
  0.7080500E+02  0.5094872E-01  0.3540250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(290): nodal depth, y, M, V, p, EI
  0.7105000E+02  0.5036709E-01  0.3552500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(291): nodal depth, y, M, V, p, EI
  0.7129500E+02  0.4978840E-01  0.3564750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(292): nodal depth, y, M, V, p, EI
  0.7154000E+02  0.4921268E-01  0.3577000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(293): nodal depth, y, M, V, p, EI
  0.7178500E+02  0.4863993E-01  0.3589250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(294): nodal depth, y, M, V, p, EI
  0.7203000E+02  0.4807016E-01  0.3601500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(295): nodal depth, y, M, V, p, EI
  0.7227500E+02  0.4750339E-01  0.3613750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(296): nodal depth, y, M, V, p, EI
  0.7252000E+02  0.4693962E-01  0.3626000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(297): nodal depth, y, M, V, p, EI
  0.7276500E+02  0.4637886E-01  0.3638250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(298): nodal depth, y, M, V, p, EI
  0.7301000E+02  0.4582112E-01  0.3650500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(299): nodal depth, y, M, V, p, EI
  0.7325500E+02  0.4526642E-01  0.3662750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(300): nodal depth, y, M, V, p, EI
  0.7350000E+02  0.4471476E-01  0.3675000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(301): nodal depth, y, M, V, p, EI
  0.7374500E+02  0.4416615E-01  0.3687250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(302): nodal depth, y, M, V, p, EI
  0.7399000E+02  0.4362061E-01  0.3699500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(303): nodal depth, y, M, V, p, EI
  0.7423500E+02  0.4307814E-01  0.3711750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(304): nodal depth, y, M, V, p, EI
  0.7448000E+02  0.4253876E-01  0.3724000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(305): nodal depth, y, M, V, p, EI
  0.7472500E+02  0.4200247E-01  0.3736250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(306): nodal depth, y, M, V, p, EI
  0.7497000E+02  0.4146929E-01  0.3748500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(307): nodal depth, y, M, V, p, EI
  0.7521500E+02  0.4093922E-01  0.3760750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(308): nodal depth, y, M, V, p, EI
  0.7546000E+02  0.4041227E-01  0.3773000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(309): nodal depth, y, M, V, p, EI
  0.7570500E+02  0.3988846E-01  0.3785250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(310): nodal depth, y, M, V, p, EI
  0.7595000E+02  0.3936779E-01  0.3797500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(311): nodal depth, y, M, V, p, EI
  0.7619500E+02  0.3885028E-01  0.3809750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(312): nodal depth, y, M, V, p, EI
  0.7644000E+02  0.3833594E-01  0.3822000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(313): nodal depth, y, M, V, p, EI
  0.7668500E+02  0.3782477E-01  0.3834250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(314): nodal depth, y, M, V, p, EI
  0.7693000E+02  0.3731679E-01  0.3846500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(315): nodal depth, y, M, V, p, EI
  0.7717500E+02  0.3681200E-01  0.3858750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(316): nodal depth, y, M, V, p, EI
  0.7742000E+02  0.3631042E-01  0.3871000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(317): nodal depth, y, M, V, p, EI
  0.7766500E+02  0.3581206E-01  0.3883250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(318): nodal depth, y, M, V, p, EI
  0.7791000E+02  0.3531692E-01  0.3895500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(319): nodal depth, y, M, V, p, EI
  0.7815500E+02  0.3482502E-01  0.3907750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(320): nodal depth, y, M, V, p, EI
  0.7840000E+02  0.3433637E-01  0.3920000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(321): nodal depth, y, M, V, p, EI
  0.7864500E+02  0.3385097E-01  0.3932250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(322): nodal depth, y, M, V, p, EI
  0.7889000E+02  0.3336884E-01  0.3944500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(323): nodal depth, y, M, V, p, EI
  0.7913500E+02  0.3288999E-01  0.3956750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(324): nodal depth, y, M, V, p, EI
  0.7938000E+02  0.3241443E-01  0.3969000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(325): nodal depth, y, M, V, p, EI
  0.7962500E+02  0.3194216E-01  0.3981250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(326): nodal depth, y, M, V, p, EI
  0.7987000E+02  0.3147320E-01  0.3993500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(327): nodal depth, y, M, V, p, EI
  0.8011500E+02  0.3100756E-01  0.4005750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(328): nodal depth, y, M, V, p, EI
  0.8036000E+02  0.3054525E-01  0.4018000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(329): nodal depth, y, M, V, p, EI
  0.8060500E+02  0.3008628E-01  0.4030250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(330): nodal depth, y, M, V, p, EI
  0.8085000E+02  0.2963065E-01  0.4042500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(331): nodal depth, y, M, V, p, EI
  0.8109500E+02  0.2917839E-01  0.4054750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(332): nodal depth, y, M, V, p, EI
  0.8134000E+02  0.2872949E-01  0.4067000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(333): nodal depth, y, M, V, p, EI
  0.8158500E+02  0.2828398E-01  0.4079250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(334): nodal depth, y, M, V, p, EI
  0.8183000E+02  0.2784185E-01  0.4091500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(335): nodal depth, y, M, V, p, EI
  0.8207500E+02  0.2740312E-01  0.4103750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(336): nodal depth, y, M, V, p, EI
  0.8232000E+02  0.2696781E-01  0.4116000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(337): nodal depth, y, M, V, p, EI
  0.8256500E+02  0.2653591E-01  0.4128250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(338): nodal depth, y, M, V, p, EI
  0.8281000E+02  0.2610744E-01  0.4140500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(339): nodal depth, y, M, V, p, EI
  0.8305500E+02  0.2568241E-01  0.4152750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(340): nodal depth, y, M, V, p, EI
  0.8330000E+02  0.2526084E-01  0.4165000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(341): nodal depth, y, M, V, p, EI
  0.8354500E+02  0.2484272E-01  0.4177250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(342): nodal depth, y, M, V, p, EI
  0.8379000E+02  0.2442808E-01  0.4189500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(343): nodal depth, y, M, V, p, EI
  0.8403500E+02  0.2401691E-01  0.4201750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(344): nodal depth, y, M, V, p, EI
  0.8428000E+02  0.2360924E-01  0.4214000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(345): nodal depth, y, M, V, p, EI
  0.8452500E+02  0.2320507E-01  0.4226250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(346): nodal depth, y, M, V, p, EI
  0.8477000E+02  0.2280441E-01  0.4238500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(347): nodal depth, y, M, V, p, EI
  0.8501500E+02  0.2240727E-01  0.4250750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(348): nodal depth, y, M, V, p, EI
  0.8526000E+02  0.2201367E-01  0.4263000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(349): nodal depth, y, M, V, p, EI
  0.8550500E+02  0.2162361E-01  0.4275250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(350): nodal depth, y, M, V, p, EI
  0.8575000E+02  0.2123710E-01  0.4287500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(351): nodal depth, y, M, V, p, EI
  0.8599500E+02  0.2085415E-01  0.4299750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(352): nodal depth, y, M, V, p, EI
  0.8624000E+02  0.2047477E-01  0.4312000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(353): nodal depth, y, M, V, p, EI
  0.8648500E+02  0.2009898E-01  0.4324250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(354): nodal depth, y, M, V, p, EI
  0.8673000E+02  0.1972678E-01  0.4336500E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(355): nodal depth, y, M, V, p, EI
  0.8697500E+02  0.1935818E-01  0.4348750E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(356): nodal depth, y, M, V, p, EI
  0.8722000E+02  0.1899320E-01  0.4361000E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(357): nodal depth, y, M, V, p, EI
  0.8746500E+02  0.1863184E-01  0.4373250E+06  0.5000000E+04 -0.0000000E+00  0.7224012E+10 Line 10(358): nodal depth, y, M, V, p, EI
  0.8771000E+02  0.1827411E-01  0.4385500E+06  0.4955935E+04 -0.3597139E+03  0.7224012E+10 Line 10(359): nodal depth, y, M, V, p, EI
  0.8795500E+02  0.1792003E-01  0.4394664E+06  0.4845542E+04 -0.5414561E+03  0.7224012E+10 Line 10(360): nodal depth, y, M, V, p, EI
  0.8820000E+02  0.1756960E-01  0.4402545E+06  0.4698147E+04 -0.6617714E+03  0.7224012E+10 Line 10(361): nodal depth, y, M, V, p, EI
  0.8844500E+02  0.1722283E-01  0.4409352E+06  0.4524474E+04 -0.7559610E+03  0.7224012E+10 Line 10(362): nodal depth, y, M, V, p, EI
  0.8869000E+02  0.1687972E-01  0.4415163E+06  0.4329650E+04 -0.8344412E+03  0.7224012E+10 Line 10(363): nodal depth, y, M, V, p, EI
  0.8893500E+02  0.1654028E-01  0.4420017E+06  0.4116935E+04 -0.9020130E+03  0.7224012E+10 Line 10(364): nodal depth, y, M, V, p, EI
  0.8918000E+02  0.1620452E-01  0.4423935E+06  0.3888671E+04 -0.9613645E+03  0.7224012E+10 Line 10(365): nodal depth, y, M, V, p, EI
  0.8942500E+02  0.1587242E-01  0.4426929E+06  0.3646666E+04 -0.1014182E+04  0.7224012E+10 Line 10(366): nodal depth, y, M, V, p, EI
  0.8967000E+02  0.1554401E-01  0.4429005E+06  0.3392382E+04 -0.1061607E+04  0.7224012E+10 Line 10(367): nodal depth, y, M, V, p, EI
  0.8991500E+02  0.1521928E-01  0.4430169E+06  0.3127040E+04 -0.1104455E+04  0.7224012E+10 Line 10(368): nodal depth, y, M, V, p, EI
  0.9016000E+02  0.1489823E-01  0.4430420E+06  0.2851685E+04 -0.1143334E+04  0.7224012E+10 Line 10(369): nodal depth, y, M, V, p, EI
  0.9040500E+02  0.1458086E-01  0.4429761E+06  0.2567235E+04 -0.1178710E+04  0.7224012E+10 Line 10(370): nodal depth, y, M, V, p, EI
  0.9065000E+02  0.1426717E-01  0.4428192E+06  0.2274501E+04 -0.1210952E+04  0.7224012E+10 Line 10(371): nodal depth, y, M, V, p, EI
  0.9089500E+02  0.1395716E-01  0.4425712E+06  0.1974216E+04 -0.1240358E+04  0.7224012E+10 Line 10(372): nodal depth, y, M, V, p, EI
  0.9114000E+02  0.1365082E-01  0.4422322E+06  0.1667043E+04 -0.1267172E+04  0.7224012E+10 Line 10(373): nodal depth, y, M, V, p, EI
  0.9138500E+02  0.1334817E-01  0.4418020E+06  0.1353594E+04 -0.1291597E+04  0.7224012E+10 Line 10(374): nodal depth, y, M, V, p, EI
  0.9163000E+02  0.1304918E-01  0.4412809E+06  0.1034432E+04 -0.1313806E+04  0.7224012E+10 Line 10(375): nodal depth, y, M, V, p, EI
  0.9187500E+02  0.1275386E-01  0.4406687E+06  0.7100827E+03 -0.1333946E+04  0.7224012E+10 Line 10(376): nodal depth, y, M, V, p, EI
  0.9212000E+02  0.1246220E-01  0.4399655E+06  0.3810367E+03 -0.1352144E+04  0.7224012E+10 Line 10(377): nodal depth, y, M, V, p, EI
  0.9236500E+02  0.1217420E-01  0.4391716E+06  0.4775630E+02 -0.1368512E+04  0.7224012E+10 Line 10(378): nodal depth, y, M, V, p, EI
  0.9261000E+02  0.1188984E-01  0.4382869E+06 -0.2893219E+03 -0.1383147E+04  0.7224012E+10 Line 10(379): nodal depth, y, M, V, p, EI
  0.9285500E+02  0.1160913E-01  0.4373118E+06 -0.6297842E+03 -0.1396137E+04  0.7224012E+10 Line 10(380): nodal depth, y, M, V, p, EI
  0.9310000E+02  0.1133205E-01  0.4362465E+06 -0.9732369E+03 -0.1407558E+04  0.7224012E+10 Line 10(381): nodal depth, y, M, V, p, EI
  0.9334500E+02  0.1105860E-01  0.4350912E+06 -0.1319304E+04 -0.1417481E+04  0.7224012E+10 Line 10(382): nodal depth, y, M, V, p, EI
  0.9359000E+02  0.1078876E-01  0.4338462E+06 -0.1667626E+04 -0.1425967E+04  0.7224012E+10 Line 10(383): nodal depth, y, M, V, p, EI
  0.9383500E+02  0.1052252E-01  0.4325120E+06 -0.2017859E+04 -0.1433075E+04  0.7224012E+10 Line 10(384): nodal depth, y, M, V, p, EI
  0.9408000E+02  0.1025988E-01  0.4310890E+06 -0.2369671E+04 -0.1438857E+04  0.7224012E+10 Line 10(385): nodal depth, y, M, V, p, EI
  0.9432500E+02  0.1000083E-01  0.4295776E+06 -0.2722743E+04 -0.1443360E+04  0.7224012E+10 Line 10(386): nodal depth, y, M, V, p, EI
  0.9457000E+02  0.9745337E-02  0.4279784E+06 -0.3076766E+04 -0.1446629E+04  0.7224012E+10 Line 10(387): nodal depth, y, M, V, p, EI
  0.9481500E+02  0.9493404E-02  0.4262919E+06 -0.3431445E+04 -0.1448705E+04  0.7224012E+10 Line 10(388): nodal depth, y, M, V, p, EI
  0.9506000E+02  0.9245014E-02  0.4245186E+06 -0.3786490E+04 -0.1449624E+04  0.7224012E+10 Line 10(389): nodal depth, y, M, V, p, EI
  0.9530500E+02  0.9000151E-02  0.4226594E+06 -0.4141623E+04 -0.1449423E+04  0.7224012E+10 Line 10(390): nodal depth, y, M, V, p, EI
  0.9555000E+02  0.8758799E-02  0.4207147E+06 -0.4496574E+04 -0.1448135E+04  0.7224012E+10 Line 10(391): nodal depth, y, M, V, p, EI
  0.9579500E+02  0.8520944E-02  0.4186854E+06 -0.4851080E+04 -0.1445789E+04  0.7224012E+10 Line 10(392): nodal depth, y, M, V, p, EI
  0.9604000E+02  0.8286567E-02  0.4165723E+06 -0.5204885E+04 -0.1442416E+04  0.7224012E+10 Line 10(393): nodal depth, y, M, V, p, EI
  0.9628500E+02  0.8055652E-02  0.4143761E+06 -0.5557741E+04 -0.1438042E+04  0.7224012E+10 Line 10(394): nodal depth, y, M, V, p, EI
  0.9653000E+02  0.7828180E-02  0.4120977E+06 -0.5909406E+04 -0.1432693E+04  0.7224012E+10 Line 10(395): nodal depth, y, M, V, p, EI
  0.9677500E+02  0.7604132E-02  0.4097380E+06 -0.6259644E+04 -0.1426392E+04  0.7224012E+10 Line 10(396): nodal depth, y, M, V, p, EI
  0.9702000E+02  0.7383488E-02  0.4072980E+06 -0.6608225E+04 -0.1419164E+04  0.7224012E+10 Line 10(397): nodal depth, y, M, V, p, EI
  0.9726500E+02  0.7166229E-02  0.4047786E+06 -0.6954923E+04 -0.1411029E+04  0.7224012E+10 Line 10(398): nodal depth, y, M, V, p, EI
  0.9751000E+02  0.6952333E-02  0.4021809E+06 -0.7299520E+04 -0.1402007E+04  0.7224012E+10 Line 10(399): nodal depth, y, M, V, p, EI
  0.9775500E+02  0.6741779E-02  0.3995059E+06 -0.7641801E+04 -0.1392119E+04  0.7224012E+10 Line 10(400): nodal depth, y, M, V, p, EI
  0.9800000E+02  0.6534545E-02  0.3967546E+06 -0.7981555E+04 -0.1381383E+04  0.7224012E+10 Line 10(401): nodal depth, y, M, V, p, EI
  0.9824500E+02  0.6330607E-02  0.3939283E+06 -0.8318576E+04 -0.1369815E+04  0.7224012E+10 Line 10(402): nodal depth, y, M, V, p, EI
  0.9849000E+02  0.6129942E-02  0.3910282E+06 -0.8652664E+04 -0.1357433E+04  0.7224012E+10 Line 10(403): nodal depth, y, M, V, p, EI
  0.9873500E+02  0.5932527E-02  0.3880553E+06 -0.8983621E+04 -0.1344252E+04  0.7224012E+10 Line 10(404): nodal depth, y, M, V, p, EI
  0.9898000E+02  0.5738335E-02  0.3850110E+06 -0.9311252E+04 -0.1330287E+04  0.7224012E+10 Line 10(405): nodal depth, y, M, V, p, EI
  0.9922500E+02  0.5547343E-02  0.3818965E+06 -0.9635367E+04 -0.1315552E+04  0.7224012E+10 Line 10(406): nodal depth, y, M, V, p, EI
  0.9947000E+02  0.5359524E-02  0.3787132E+06 -0.9955779E+04 -0.1300059E+04  0.7224012E+10 Line 10(407): nodal depth, y, M, V, p, EI
  0.9971500E+02  0.5174852E-02  0.3754624E+06 -0.1027230E+05 -0.1283822E+04  0.7224012E+10 Line 10(408): nodal depth, y, M, V, p, EI
  0.9996000E+02  0.4993300E-02  0.3721455E+06 -0.1058476E+05 -0.1266852E+04  0.7224012E+10 Line 10(409): nodal depth, y, M, V, p, EI
  0.1002050E+03  0.4814840E-02  0.3687640E+06 -0.1089297E+05 -0.1249160E+04  0.7224012E+10 Line 10(410): nodal depth, y, M, V, p, EI
  0.1004500E+03  0.4639444E-02  0.3653192E+06 -0.1119676E+05 -0.1230755E+04  0.7224012E+10 Line 10(411): nodal depth, y, M, V, p, EI
  0.1006950E+03  0.4467083E-02  0.3618128E+06 -0.1149596E+05 -0.1211647E+04  0.7224012E+10 Line 10(412): nodal depth, y, M, V, p, EI
  0.1009400E+03  0.4297729E-02  0.3582461E+06 -0.1179038E+05 -0.1191844E+04  0.7224012E+10 Line 10(413): nodal depth, y, M, V, p, EI
  0.1011850E+03  0.4131351E-02  0.3546209E+06 -0.1207988E+05 -0.1171354E+04  0.7224012E+10 Line 10(414): nodal depth, y, M, V, p, EI
  0.1014300E+03  0.3967920E-02  0.3509386E+06 -0.1236426E+05 -0.1150183E+04  0.7224012E+10 Line 10(415): nodal depth, y, M, V, p, EI
  0.1016750E+03  0.3807405E-02  0.3472009E+06 -0.1264338E+05 -0.1128337E+04  0.7224012E+10 Line 10(416): nodal depth, y, M, V, p, EI
  0.1019200E+03  0.3649775E-02  0.3434096E+06 -0.1291707E+05 -0.1105822E+04  0.7224012E+10 Line 10(417): nodal depth, y, M, V, p, EI
  0.1021650E+03  0.3494998E-02  0.3395663E+06 -0.1318515E+05 -0.1082640E+04  0.7224012E+10 Line 10(418): nodal depth, y, M, V, p, EI
  0.1024100E+03  0.3343043E-02  0.3356727E+06 -0.1344748E+05 -0.1058795E+04  0.7224012E+10 Line 10(419): nodal depth, y, M, V, p, EI
  0.1026550E+03  0.3193877E-02  0.3317307E+06 -0.1370388E+05 -0.1034289E+04  0.7224012E+10 Line 10(420): nodal depth, y, M, V, p, EI
  0.1029000E+03  0.3047467E-02  0.3277420E+06 -0.1395420E+05 -0.1009121E+04  0.7224012E+10 Line 10(421): nodal depth, y, M, V, p, EI
  0.1031450E+03  0.2903781E-02  0.3237085E+06 -0.1419827E+05 -0.9832916E+03  0.7224012E+10 Line 10(422): nodal depth, y, M, V, p, EI
  0.1033900E+03  0.2762784E-02  0.3196322E+06 -0.1443593E+05 -0.9567982E+03  0.7224012E+10 Line 10(423): nodal depth, y, M, V, p, EI
  0.1036350E+03  0.2624443E-02  0.3155149E+06 -0.1466702E+05 -0.9296373E+03  0.7224012E+10 Line 10(424): nodal depth, y, M, V, p, EI
  0.1038800E+03  0.2488724E-02  0.3113587E+06 -0.1489137E+05 -0.9018037E+03  0.7224012E+10 Line 10(425): nodal depth, y, M, V, p, EI
  0.1041250E+03  0.2355592E-02  0.3071655E+06 -0.1510882E+05 -0.8732901E+03  0.7224012E+10 Line 10(426): nodal depth, y, M, V, p, EI
  0.1043700E+03  0.2225012E-02  0.3029374E+06 -0.1531920E+05 -0.8440877E+03  0.7224012E+10 Line 10(427): nodal depth, y, M, V, p, EI
  0.1046150E+03  0.2096949E-02  0.2986765E+06 -0.1552234E+05 -0.8141850E+03  0.7224012E+10 Line 10(428): nodal depth, y, M, V, p, EI
  0.1048600E+03  0.1971368E-02  0.2943850E+06 -0.1571806E+05 -0.7835686E+03  0.7224012E+10 Line 10(429): nodal depth, y, M, V, p, EI
  0.1051050E+03  0.1848234E-02  0.2900651E+06 -0.1590620E+05 -0.7522217E+03  0.7224012E+10 Line 10(430): nodal depth, y, M, V, p, EI
  0.1053500E+03  0.1727509E-02  0.2857191E+06 -0.1608656E+05 -0.7201248E+03  0.7224012E+10 Line 10(431): nodal depth, y, M, V, p, EI
  0.1055950E+03  0.1609158E-02  0.2813492E+06 -0.1625896E+05 -0.6872547E+03  0.7224012E+10 Line 10(432): nodal depth, y, M, V, p, EI
  0.1058400E+03  0.1493145E-02  0.2769578E+06 -0.1642322E+05 -0.6535840E+03  0.7224012E+10 Line 10(433): nodal depth, y, M, V, p, EI
  0.1060850E+03  0.1379434E-02  0.2725475E+06 -0.1657912E+05 -0.6190807E+03  0.7224012E+10 Line 10(434): nodal depth, y, M, V, p, EI
  0.1063300E+03  0.1267987E-02  0.2681206E+06 -0.1672646E+05 -0.5837072E+03  0.7224012E+10 Line 10(435): nodal depth, y, M, V, p, EI
  0.1065750E+03  0.1158768E-02  0.2636798E+06 -0.1686502E+05 -0.5474194E+03  0.7224012E+10 Line 10(436): nodal depth, y, M, V, p, EI
  0.1068200E+03  0.1051739E-02  0.2592277E+06 -0.1699458E+05 -0.5101657E+03  0.7224012E+10 Line 10(437): nodal depth, y, M, V, p, EI
  0.1070650E+03  0.9468650E-03  0.2547671E+06 -0.1711488E+05 -0.4718851E+03  0.7224012E+10 Line 10(438): nodal depth, y, M, V, p, EI
  0.1073100E+03  0.8441076E-03  0.2503008E+06 -0.1722567E+05 -0.4325057E+03  0.7224012E+10 Line 10(439): nodal depth, y, M, V, p, EI
  0.1075550E+03  0.7434300E-03  0.2458317E+06 -0.1732666E+05 -0.3919419E+03  0.7224012E+10 Line 10(440): nodal depth, y, M, V, p, EI
  0.1078000E+03  0.6447950E-03  0.2413631E+06 -0.1741756E+05 -0.3500913E+03  0.7224012E+10 Line 10(441): nodal depth, y, M, V, p, EI
  0.1080450E+03  0.5481655E-03  0.2368979E+06 -0.1749803E+05 -0.3068304E+03  0.7224012E+10 Line 10(442): nodal depth, y, M, V, p, EI
  0.1082900E+03  0.4535045E-03  0.2324397E+06 -0.1756772E+05 -0.2620085E+03  0.7224012E+10 Line 10(443): nodal depth, y, M, V, p, EI
  0.1085350E+03  0.3607748E-03  0.2279920E+06 -0.1762620E+05 -0.2154395E+03  0.7224012E+10 Line 10(444): nodal depth, y, M, V, p, EI
  0.1087800E+03  0.2699395E-03  0.2235586E+06 -0.1767304E+05 -0.1668897E+03  0.7224012E+10 Line 10(445): nodal depth, y, M, V, p, EI
  0.1090250E+03  0.1809618E-03  0.2191435E+06 -0.1770770E+05 -0.1160608E+03  0.7224012E+10 Line 10(446): nodal depth, y, M, V, p, EI
  0.1092700E+03  0.9380492E-04  0.2147511E+06 -0.1772958E+05 -0.6256183E+02  0.7224012E+10 Line 10(447): nodal depth, y, M, V, p, EI
  0.1095150E+03  0.8432467E-05  0.2103861E+06 -0.1773796E+05 -0.5865836E+01  0.7224012E+10 Line 10(448): nodal depth, y, M, V, p, EI
  0.1097600E+03 -0.7519187E-04  0.2060242E+06 -0.1773245E+05  0.5083886E+02  0.7224012E+10 Line 10(449): nodal depth, y, M, V, p, EI
  0.1100050E+03 -0.1571043E-03  0.2016379E+06 -0.1771362E+05  0.1029200E+03  0.7224012E+10 Line 10(450): nodal depth, y, M, V, p, EI
  0.1102500E+03 -0.2373414E-03  0.1972295E+06 -0.1768248E+05  0.1512523E+03  0.7224012E+10 Line 10(451): nodal depth, y, M, V, p, EI
  0.1104950E+03 -0.3159396E-03  0.1928041E+06 -0.1763988E+05  0.1964864E+03  0.7224012E+10 Line 10(452): nodal depth, y, M, V, p, EI
  0.1107400E+03 -0.3929358E-03  0.1883659E+06 -0.1758652E+05  0.2391012E+03  0.7224012E+10 Line 10(453): nodal depth, y, M, V, p, EI
  0.1109850E+03 -0.4683669E-03  0.1839190E+06 -0.1752300E+05  0.2794613E+03  0.7224012E+10 Line 10(454): nodal depth, y, M, V, p, EI
  0.1112300E+03 -0.5422697E-03  0.1794671E+06 -0.1744983E+05  0.3178521E+03  0.7224012E+10 Line 10(455): nodal depth, y, M, V, p, EI
  0.1114750E+03 -0.6146814E-03  0.1750135E+06 -0.1736747E+05  0.3545019E+03  0.7224012E+10 Line 10(456): nodal depth, y, M, V, p, EI
  0.1117200E+03 -0.6856388E-03  0.1705614E+06 -0.1727631E+05  0.3895969E+03  0.7224012E+10 Line 10(457): nodal depth, y, M, V, p, EI
  0.1119650E+03 -0.7551790E-03  0.1661138E+06 -0.1717674E+05  0.4232915E+03  0.7224012E+10 Line 10(458): nodal depth, y, M, V, p, EI
  0.1122100E+03 -0.8233390E-03  0.1616736E+06 -0.1706906E+05  0.4557153E+03  0.7224012E+10 Line 10(459): nodal depth, y, M, V, p, EI
  0.1124550E+03 -0.8901556E-03  0.1572434E+06 -0.1695358E+05  0.4869787E+03  0.7224012E+10 Line 10(460): nodal depth, y, M, V, p, EI
  0.1127000E+03 -0.9556657E-03  0.1528258E+06 -0.1683057E+05  0.5171767E+03  0.7224012E+10 Line 10(461): nodal depth, y, M, V, p, EI
  0.1129450E+03 -0.1019906E-02  0.1484232E+06 -0.1670028E+05  0.5463917E+03  0.7224012E+10 Line 10(462): nodal depth, y, M, V, p, EI
  0.1131900E+03 -0.1082913E-02  0.1440378E+06 -0.1656295E+05  0.5746958E+03  0.7224012E+10 Line 10(463): nodal depth, y, M, V, p, EI
  0.1134350E+03 -0.1144723E-02  0.1396721E+06 -0.1641878E+05  0.6021531E+03  0.7224012E+10 Line 10(464): nodal depth, y, M, V, p, EI
  0.1136800E+03 -0.1205373E-02  0.1353280E+06 -0.1626799E+05  0.6288202E+03  0.7224012E+10 Line 10(465): nodal depth, y, M, V, p, EI
  0.1139250E+03 -0.1264898E-02  0.1310077E+06 -0.1611075E+05  0.6547479E+03  0.7224012E+10 Line 10(466): nodal depth, y, M, V, p, EI
  0.1141700E+03 -0.1323334E-02  0.1267131E+06 -0.1594725E+05  0.6799822E+03  0.7224012E+10 Line 10(467): nodal depth, y, M, V, p, EI
  0.1144150E+03 -0.1380718E-02  0.1224462E+06 -0.1577764E+05  0.7045645E+03  0.7224012E+10 Line 10(468): nodal depth, y, M, V, p, EI
  0.1146600E+03 -0.1437084E-02  0.1182089E+06 -0.1560209E+05  0.7285327E+03  0.7224012E+10 Line 10(469): nodal depth, y, M, V, p, EI
  0.1149050E+03 -0.1492468E-02  0.1140029E+06 -0.1542073E+05  0.7519214E+03  0.7224012E+10 Line 10(470): nodal depth, y, M, V, p, EI
  0.1151500E+03 -0.1546905E-02  0.1098300E+06 -0.1523371E+05  0.7747624E+03  0.7224012E+10 Line 10(471): nodal depth, y, M, V, p, EI
  0.1153950E+03 -0.1600429E-02  0.1056919E+06 -0.1504116E+05  0.7970852E+03  0.7224012E+10 Line 10(472): nodal depth, y, M, V, p, EI
  0.1156400E+03 -0.1653075E-02  0.1015902E+06 -0.1484320E+05  0.8189170E+03  0.7224012E+10 Line 10(473): nodal depth, y, M, V, p, EI
  0.1158850E+03 -0.1704877E-02  0.9752663E+05 -0.1463995E+05  0.8402833E+03  0.7224012E+10 Line 10(474): nodal depth, y, M, V, p, EI
  0.1161300E+03 -0.1755869E-02  0.9350265E+05 -0.1443152E+05  0.8612076E+03  0.7224012E+10 Line 10(475): nodal depth, y, M, V, p, EI
  0.1163750E+03 -0.1806084E-02  0.8951982E+05 -0.1421801E+05  0.8817122E+03  0.7224012E+10 Line 10(476): nodal depth, y, M, V, p, EI
  0.1166200E+03 -0.1855554E-02  0.8557961E+05 -0.1399953E+05  0.9018179E+03  0.7224012E+10 Line 10(477): nodal depth, y, M, V, p, EI
  0.1168650E+03 -0.1904314E-02  0.8168349E+05 -0.1377616E+05  0.9215443E+03  0.7224012E+10 Line 10(478): nodal depth, y, M, V, p, EI
  0.1171100E+03 -0.1952395E-02  0.7783287E+05 -0.1354801E+05  0.9409098E+03  0.7224012E+10 Line 10(479): nodal depth, y, M, V, p, EI
  0.1173550E+03 -0.1999829E-02  0.7402913E+05 -0.1331516E+05  0.9599321E+03  0.7224012E+10 Line 10(480): nodal depth, y, M, V, p, EI
  0.1176000E+03 -0.2046648E-02  0.7027362E+05 -0.1307769E+05  0.9786277E+03  0.7224012E+10 Line 10(481): nodal depth, y, M, V, p, EI
  0.1178450E+03 -0.2092884E-02  0.6656767E+05 -0.1283567E+05  0.9970123E+03  0.7224012E+10 Line 10(482): nodal depth, y, M, V, p, EI
  0.1180900E+03 -0.2138566E-02  0.6291258E+05 -0.1258919E+05  0.1015101E+04  0.7224012E+10 Line 10(483): nodal depth, y, M, V, p, EI
  0.1183350E+03 -0.2183725E-02  0.5930962E+05 -0.1233831E+05  0.1032908E+04  0.7224012E+10 Line 10(484): nodal depth, y, M, V, p, EI
  0.1185800E+03 -0.2228392E-02  0.5576002E+05 -0.1208310E+05  0.1050447E+04  0.7224012E+10 Line 10(485): nodal depth, y, M, V, p, EI
  0.1188250E+03 -0.2272595E-02  0.5226502E+05 -0.1182362E+05  0.1067730E+04  0.7224012E+10 Line 10(486): nodal depth, y, M, V, p, EI
  0.1190700E+03 -0.2316364E-02  0.4882582E+05 -0.1155994E+05  0.1084771E+04  0.7224012E+10 Line 10(487): nodal depth, y, M, V, p, EI
  0.1193150E+03 -0.2359727E-02  0.4544358E+05 -0.1129211E+05  0.1101581E+04  0.7224012E+10 Line 10(488): nodal depth, y, M, V, p, EI
  0.1195600E+03 -0.2402713E-02  0.4211946E+05 -0.1102019E+05  0.1118172E+04  0.7224012E+10 Line 10(489): nodal depth, y, M, V, p, EI
  0.1198050E+03 -0.2445349E-02  0.3885461E+05 -0.1074423E+05  0.1134554E+04  0.7224012E+10 Line 10(490): nodal depth, y, M, V, p, EI
  0.1200500E+03 -0.2487662E-02  0.3565014E+05 -0.1046428E+05  0.1150738E+04  0.7224012E+10 Line 10(491): nodal depth, y, M, V, p, EI
  0.1202950E+03 -0.2529678E-02  0.3250715E+05 -0.1018039E+05  0.1166733E+04  0.7224012E+10 Line 10(492): nodal depth, y, M, V, p, EI
  0.1205400E+03 -0.2571425E-02  0.2942673E+05 -0.9892605E+04  0.1182550E+04  0.7224012E+10 Line 10(493): nodal depth, y, M, V, p, EI
  0.1207850E+03 -0.2612927E-02  0.2640993E+05 -0.9600963E+04  0.1198198E+04  0.7224012E+10 Line 10(494): nodal depth, y, M, V, p, EI
  0.1210300E+03 -0.2654209E-02  0.2345782E+05 -0.9305507E+04  0.1213685E+04  0.7224012E+10 Line 10(495): nodal depth, y, M, V, p, EI
  0.1212750E+03 -0.2695297E-02  0.2057143E+05 -0.9006276E+04  0.1229019E+04  0.7224012E+10 Line 10(496): nodal depth, y, M, V, p, EI
  0.1215200E+03 -0.2736214E-02  0.1775179E+05 -0.8703306E+04  0.1244209E+04  0.7224012E+10 Line 10(497): nodal depth, y, M, V, p, EI
  0.1217650E+03 -0.2776983E-02  0.1499990E+05 -0.8396630E+04  0.1259263E+04  0.7224012E+10 Line 10(498): nodal depth, y, M, V, p, EI
  0.1220100E+03 -0.2817628E-02  0.1231676E+05 -0.8086282E+04  0.1274187E+04  0.7224012E+10 Line 10(499): nodal depth, y, M, V, p, EI
  0.1222550E+03 -0.2858170E-02  0.9703359E+04 -0.7772293E+04  0.1288989E+04  0.7224012E+10 Line 10(500): nodal depth, y, M, V, p, EI
  0.1225000E+03 -0.2898632E-02  0.7160674E+04 -0.7454692E+04  0.1303676E+04  0.0000000E+00 Line 10(501): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.6663694E+00  0.0000000E+00  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  0.2450000E+00  0.6642121E+00  0.2450000E+04  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  0.4900000E+00  0.6620548E+00  0.4900000E+04  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  0.7350000E+00  0.6598976E+00  0.7350000E+04  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  0.9800000E+00  0.6577404E+00  0.9800000E+04  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1225000E+01  0.6555833E+00  0.1225000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1470000E+01  0.6534263E+00  0.1470000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1715000E+01  0.6512694E+00  0.1715000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  0.1960000E+01  0.6491126E+00  0.1960000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  0.2205000E+01  0.6469561E+00  0.2205000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  0.2450000E+01  0.6447997E+00  0.2450000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2695000E+01  0.6426435E+00  0.2695000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  0.2940000E+01  0.6404875E+00  0.2940000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  0.3185000E+01  0.6383318E+00  0.3185000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  0.3430000E+01  0.6361763E+00  0.3430000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  0.3675000E+01  0.6340212E+00  0.3675000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  0.3920000E+01  0.6318663E+00  0.3920000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  0.4165000E+01  0.6297117E+00  0.4165000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  0.4410000E+01  0.6275575E+00  0.4410000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  0.4655000E+01  0.6254037E+00  0.4655000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  0.4900000E+01  0.6232503E+00  0.4900000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  0.5145000E+01  0.6210972E+00  0.5145000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  0.5390000E+01  0.6189446E+00  0.5390000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  0.5635000E+01  0.6167925E+00  0.5635000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  0.5880000E+01  0.6146408E+00  0.5880000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  0.6125000E+01  0.6124896E+00  0.6125000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  0.6370000E+01  0.6103389E+00  0.6370000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  0.6615000E+01  0.6081887E+00  0.6615000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  0.6860000E+01  0.6060391E+00  0.6860000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  0.7105000E+01  0.6038901E+00  0.7105000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  0.7350000E+01  0.6017416E+00  0.7350000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  0.7595000E+01  0.5995938E+00  0.7595000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  0.7840000E+01  0.5974465E+00  0.7840000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  0.8085000E+01  0.5953000E+00  0.8085000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  0.8330000E+01  0.5931541E+00  0.8330000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  0.8575000E+01  0.5910089E+00  0.8575000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  0.8820000E+01  0.5888644E+00  0.8820000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  0.9065000E+01  0.5867207E+00  0.9065000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  0.9310000E+01  0.5845777E+00  0.9310000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  0.9555000E+01  0.5824354E+00  0.9555000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  0.9800000E+01  0.5802940E+00  0.9800000E+05  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1004500E+02  0.5781534E+00  0.1004500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1029000E+02  0.5760136E+00  0.1029000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1053500E+02  0.5738747E+00  0.1053500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1078000E+02  0.5717366E+00  0.1078000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1102500E+02  0.5695995E+00  0.1102500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1127000E+02  0.5674632E+00  0.1127000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1151500E+02  0.5653279E+00  0.1151500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1176000E+02  0.5631936E+00  0.1176000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1200500E+02  0.5610602E+00  0.1200500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1225000E+02  0.5589278E+00  0.1225000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1249500E+02  0.5567965E+00  0.1249500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1274000E+02  0.5546662E+00  0.1274000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1298500E+02  0.5525369E+00  0.1298500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1323000E+02  0.5504087E+00  0.1323000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1347500E+02  0.5482816E+00  0.1347500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1372000E+02  0.5461557E+00  0.1372000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1396500E+02  0.5440309E+00  0.1396500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1421000E+02  0.5419072E+00  0.1421000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1445500E+02  0.5397847E+00  0.1445500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1470000E+02  0.5376634E+00  0.1470000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1494500E+02  0.5355434E+00  0.1494500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1519000E+02  0.5334246E+00  0.1519000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1543500E+02  0.5313070E+00  0.1543500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1568000E+02  0.5291908E+00  0.1568000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1592500E+02  0.5270758E+00  0.1592500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1617000E+02  0.5249621E+00  0.1617000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1641500E+02  0.5228498E+00  0.1641500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1666000E+02  0.5207389E+00  0.1666000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1690500E+02  0.5186293E+00  0.1690500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1715000E+02  0.5165212E+00  0.1715000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1739500E+02  0.5144145E+00  0.1739500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1764000E+02  0.5123092E+00  0.1764000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1788500E+02  0.5102054E+00  0.1788500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1813000E+02  0.5081031E+00  0.1813000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1837500E+02  0.5060022E+00  0.1837500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1862000E+02  0.5039030E+00  0.1862000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1886500E+02  0.5018052E+00  0.1886500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1911000E+02  0.4997090E+00  0.1911000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1935500E+02  0.4976144E+00  0.1935500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  0.1960000E+02  0.4955215E+00  0.1960000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  0.1984500E+02  0.4934301E+00  0.1984500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2009000E+02  0.4913404E+00  0.2009000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2033500E+02  0.4892524E+00  0.2033500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  0.2058000E+02  0.4871660E+00  0.2058000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  0.2082500E+02  0.4850814E+00  0.2082500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  0.2107000E+02  0.4829985E+00  0.2107000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  0.2131500E+02  0.4809173E+00  0.2131500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  0.2156000E+02  0.4788379E+00  0.2156000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  0.2180500E+02  0.4767604E+00  0.2180500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  0.2205000E+02  0.4746846E+00  0.2205000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  0.2229500E+02  0.4726106E+00  0.2229500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  0.2254000E+02  0.4705385E+00  0.2254000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  0.2278500E+02  0.4684683E+00  0.2278500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  0.2303000E+02  0.4664000E+00  0.2303000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  0.2327500E+02  0.4643336E+00  0.2327500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  0.2352000E+02  0.4622691E+00  0.2352000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  0.2376500E+02  0.4602066E+00  0.2376500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  0.2401000E+02  0.4581460E+00  0.2401000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  0.2425500E+02  0.4560875E+00  0.2425500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(100): nodal depth, y, M, V, p, EI
  0.2450000E+02  0.4540309E+00  0.2450000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(101): nodal depth, y, M, V, p, EI
  0.2474500E+02  0.4519764E+00  0.2474500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(102): nodal depth, y, M, V, p, EI
  0.2499000E+02  0.4499240E+00  0.2499000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(103): nodal depth, y, M, V, p, EI
  0.2523500E+02  0.4478736E+00  0.2523500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(104): nodal depth, y, M, V, p, EI
  0.2548000E+02  0.4458253E+00  0.2548000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(105): nodal depth, y, M, V, p, EI
  0.2572500E+02  0.4437791E+00  0.2572500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(106): nodal depth, y, M, V, p, EI
  0.2597000E+02  0.4417351E+00  0.2597000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(107): nodal depth, y, M, V, p, EI
  0.2621500E+02  0.4396933E+00  0.2621500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(108): nodal depth, y, M, V, p, EI
  0.2646000E+02  0.4376536E+00  0.2646000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(109): nodal depth, y, M, V, p, EI
  0.2670500E+02  0.4356161E+00  0.2670500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(110): nodal depth, y, M, V, p, EI
  0.2695000E+02  0.4335808E+00  0.2695000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(111): nodal depth, y, M, V, p, EI
  0.2719500E+02  0.4315478E+00  0.2719500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(112): nodal depth, y, M, V, p, EI
  0.2744000E+02  0.4295170E+00  0.2744000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(113): nodal depth, y, M, V, p, EI
  0.2768500E+02  0.4274885E+00  0.2768500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(114): nodal depth, y, M, V, p, EI
  0.2793000E+02  0.4254623E+00  0.2793000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(115): nodal depth, y, M, V, p, EI
  0.2817500E+02  0.4234385E+00  0.2817500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(116): nodal depth, y, M, V, p, EI
  0.2842000E+02  0.4214169E+00  0.2842000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(117): nodal depth, y, M, V, p, EI
  0.2866500E+02  0.4193978E+00  0.2866500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(118): nodal depth, y, M, V, p, EI
  0.2891000E+02  0.4173810E+00  0.2891000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(119): nodal depth, y, M, V, p, EI
  0.2915500E+02  0.4153666E+00  0.2915500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(120): nodal depth, y, M, V, p, EI
  0.2940000E+02  0.4133547E+00  0.2940000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(121): nodal depth, y, M, V, p, EI
  0.2964500E+02  0.4113451E+00  0.2964500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(122): nodal depth, y, M, V, p, EI
  0.2989000E+02  0.4093381E+00  0.2989000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(123): nodal depth, y, M, V, p, EI
  0.3013500E+02  0.4073335E+00  0.3013500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(124): nodal depth, y, M, V, p, EI
  0.3038000E+02  0.4053314E+00  0.3038000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(125): nodal depth, y, M, V, p, EI
  0.3062500E+02  0.4033319E+00  0.3062500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(126): nodal depth, y, M, V, p, EI
  0.3087000E+02  0.4013349E+00  0.3087000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(127): nodal depth, y, M, V, p, EI
  0.3111500E+02  0.3993405E+00  0.3111500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(128): nodal depth, y, M, V, p, EI
  0.3136000E+02  0.3973486E+00  0.3136000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(129): nodal depth, y, M, V, p, EI
  0.3160500E+02  0.3953594E+00  0.3160500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(130): nodal depth, y, M, V, p, EI
  0.3185000E+02  0.3933728E+00  0.3185000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(131): nodal depth, y, M, V, p, EI
  0.3209500E+02  0.3913888E+00  0.3209500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(132): nodal depth, y, M, V, p, EI
  0.3234000E+02  0.3894075E+00  0.3234000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(133): nodal depth, y, M, V, p, EI
  0.3258500E+02  0.3874289E+00  0.3258500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(134): nodal depth, y, M, V, p, EI
  0.3283000E+02  0.3854530E+00  0.3283000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(135): nodal depth, y, M, V, p, EI
  0.3307500E+02  0.3834798E+00  0.3307500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(136): nodal depth, y, M, V, p, EI
  0.3332000E+02  0.3815094E+00  0.3332000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(137): nodal depth, y, M, V, p, EI
  0.3356500E+02  0.3795417E+00  0.3356500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(138): nodal depth, y, M, V, p, EI
  0.3381000E+02  0.3775768E+00  0.3381000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(139): nodal depth, y, M, V, p, EI
  0.3405500E+02  0.3756148E+00  0.3405500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(140): nodal depth, y, M, V, p, EI
  0.3430000E+02  0.3736555E+00  0.3430000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(141): nodal depth, y, M, V, p, EI
  0.3454500E+02  0.3716992E+00  0.3454500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(142): nodal depth, y, M, V, p, EI
  0.3479000E+02  0.3697456E+00  0.3479000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(143): nodal depth, y, M, V, p, EI
  0.3503500E+02  0.3677950E+00  0.3503500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(144): nodal depth, y, M, V, p, EI
  0.3528000E+02  0.3658473E+00  0.3528000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(145): nodal depth, y, M, V, p, EI
  0.3552500E+02  0.3639025E+00  0.3552500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(146): nodal depth, y, M, V, p, EI
  0.3577000E+02  0.3619607E+00  0.3577000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(147): nodal depth, y, M, V, p, EI
  0.3601500E+02  0.3600218E+00  0.3601500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(148): nodal depth, y, M, V, p, EI
  0.3626000E+02  0.3580860E+00  0.3626000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(149): nodal depth, y, M, V, p, EI
  0.3650500E+02  0.3561531E+00  0.3650500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(150): nodal depth, y, M, V, p, EI
  0.3675000E+02  0.3542233E+00  0.3675000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(151): nodal depth, y, M, V, p, EI
  0.3699500E+02  0.3522966E+00  0.3699500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(152): nodal depth, y, M, V, p, EI
  0.3724000E+02  0.3503729E+00  0.3724000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(153): nodal depth, y, M, V, p, EI
  0.3748500E+02  0.3484523E+00  0.3748500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(154): nodal depth, y, M, V, p, EI
  0.3773000E+02  0.3465348E+00  0.3773000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(155): nodal depth, y, M, V, p, EI
  0.3797500E+02  0.3446204E+00  0.3797500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(156): nodal depth, y, M, V, p, EI
  0.3822000E+02  0.3427092E+00  0.3822000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(157): nodal depth, y, M, V, p, EI
  0.3846500E+02  0.3408012E+00  0.3846500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(158): nodal depth, y, M, V, p, EI
  0.3871000E+02  0.3388964E+00  0.3871000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(159): nodal depth, y, M, V, p, EI
  0.3895500E+02  0.3369948E+00  0.3895500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(160): nodal depth, y, M, V, p, EI
  0.3920000E+02  0.3350964E+00  0.3920000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(161): nodal depth, y, M, V, p, EI
  0.3944500E+02  0.3332013E+00  0.3944500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(162): nodal depth, y, M, V, p, EI
  0.3969000E+02  0.3313095E+00  0.3969000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(163): nodal depth, y, M, V, p, EI
  0.3993500E+02  0.3294210E+00  0.3993500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(164): nodal depth, y, M, V, p, EI
  0.4018000E+02  0.3275358E+00  0.4018000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(165): nodal depth, y, M, V, p, EI
  0.4042500E+02  0.3256539E+00  0.4042500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(166): nodal depth, y, M, V, p, EI
  0.4067000E+02  0.3237754E+00  0.4067000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(167): nodal depth, y, M, V, p, EI
  0.4091500E+02  0.3219002E+00  0.4091500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(168): nodal depth, y, M, V, p, EI
  0.4116000E+02  0.3200285E+00  0.4116000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(169): nodal depth, y, M, V, p, EI
  0.4140500E+02  0.3181602E+00  0.4140500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(170): nodal depth, y, M, V, p, EI
  0.4165000E+02  0.3162953E+00  0.4165000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(171): nodal depth, y, M, V, p, EI
  0.4189500E+02  0.3144339E+00  0.4189500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(172): nodal depth, y, M, V, p, EI
  0.4214000E+02  0.3125759E+00  0.4214000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(173): nodal depth, y, M, V, p, EI
  0.4238500E+02  0.3107215E+00  0.4238500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(174): nodal depth, y, M, V, p, EI
  0.4263000E+02  0.3088706E+00  0.4263000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(175): nodal depth, y, M, V, p, EI
  0.4287500E+02  0.3070232E+00  0.4287500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(176): nodal depth, y, M, V, p, EI
  0.4312000E+02  0.3051794E+00  0.4312000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(177): nodal depth, y, M, V, p, EI
  0.4336500E+02  0.3033392E+00  0.4336500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(178): nodal depth, y, M, V, p, EI
  0.4361000E+02  0.3015026E+00  0.4361000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(179): nodal depth, y, M, V, p, EI
  0.4385500E+02  0.2996696E+00  0.4385500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(180): nodal depth, y, M, V, p, EI
  0.4410000E+02  0.2978402E+00  0.4410000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(181): nodal depth, y, M, V, p, EI
  0.4434500E+02  0.2960145E+00  0.4434500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(182): nodal depth, y, M, V, p, EI
  0.4459000E+02  0.2941925E+00  0.4459000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(183): nodal depth, y, M, V, p, EI
  0.4483500E+02  0.2923742E+00  0.4483500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(184): nodal depth, y, M, V, p, EI
  0.4508000E+02  0.2905596E+00  0.4508000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(185): nodal depth, y, M, V, p, EI
  0.4532500E+02  0.2887488E+00  0.4532500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(186): nodal depth, y, M, V, p, EI
  0.4557000E+02  0.2869417E+00  0.4557000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(187): nodal depth, y, M, V, p, EI
  0.4581500E+02  0.2851385E+00  0.4581500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(188): nodal depth, y, M, V, p, EI
  0.4606000E+02  0.2833390E+00  0.4606000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(189): nodal depth, y, M, V, p, EI
  0.4630500E+02  0.2815434E+00  0.4630500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(190): nodal depth, y, M, V, p, EI
  0.4655000E+02  0.2797516E+00  0.4655000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(191): nodal depth, y, M, V, p, EI
  0.4679500E+02  0.2779636E+00  0.4679500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(192): nodal depth, y, M, V, p, EI
  0.4704000E+02  0.2761796E+00  0.4704000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(193): nodal depth, y, M, V, p, EI
  0.4728500E+02  0.2743995E+00  0.4728500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(194): nodal depth, y, M, V, p, EI
  0.4753000E+02  0.2726233E+00  0.4753000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(195): nodal depth, y, M, V, p, EI
  0.4777500E+02  0.2708510E+00  0.4777500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(196): nodal depth, y, M, V, p, EI
  0.4802000E+02  0.2690827E+00  0.4802000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(197): nodal depth, y, M, V, p, EI
  0.4826500E+02  0.2673184E+00  0.4826500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(198): nodal depth, y, M, V, p, EI
  0.4851000E+02  0.2655582E+00  0.4851000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(199): nodal depth, y, M, V, p, EI
  0.4875500E+02  0.2638019E+00  0.4875500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(200): nodal depth, y, M, V, p, EI
  0.4900000E+02  0.2620497E+00  0.4900000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(201): nodal depth, y, M, V, p, EI
  0.4924500E+02  0.2603016E+00  0.4924500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(202): nodal depth, y, M, V, p, EI
  0.4949000E+02  0.2585575E+00  0.4949000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(203): nodal depth, y, M, V, p, EI
  0.4973500E+02  0.2568176E+00  0.4973500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(204): nodal depth, y, M, V, p, EI
  0.4998000E+02  0.2550818E+00  0.4998000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(205): nodal depth, y, M, V, p, EI
  0.5022500E+02  0.2533502E+00  0.5022500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(206): nodal depth, y, M, V, p, EI
  0.5047000E+02  0.2516227E+00  0.5047000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(207): nodal depth, y, M, V, p, EI
  0.5071500E+02  0.2498994E+00  0.5071500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(208): nodal depth, y, M, V, p, EI
  0.5096000E+02  0.2481804E+00  0.5096000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(209): nodal depth, y, M, V, p, EI
  0.5120500E+02  0.2464656E+00  0.5120500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(210): nodal depth, y, M, V, p, EI
  0.5145000E+02  0.2447550E+00  0.5145000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(211): nodal depth, y, M, V, p, EI
  0.5169500E+02  0.2430487E+00  0.5169500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(212): nodal depth, y, M, V, p, EI
  0.5194000E+02  0.2413467E+00  0.5194000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(213): nodal depth, y, M, V, p, EI
  0.5218500E+02  0.2396490E+00  0.5218500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(214): nodal depth, y, M, V, p, EI
  0.5243000E+02  0.2379557E+00  0.5243000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(215): nodal depth, y, M, V, p, EI
  0.5267500E+02  0.2362667E+00  0.5267500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(216): nodal depth, y, M, V, p, EI
  0.5292000E+02  0.2345821E+00  0.5292000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(217): nodal depth, y, M, V, p, EI
  0.5316500E+02  0.2329018E+00  0.5316500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(218): nodal depth, y, M, V, p, EI
  0.5341000E+02  0.2312260E+00  0.5341000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(219): nodal depth, y, M, V, p, EI
  0.5365500E+02  0.2295547E+00  0.5365500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(220): nodal depth, y, M, V, p, EI
  0.5390000E+02  0.2278878E+00  0.5390000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(221): nodal depth, y, M, V, p, EI
  0.5414500E+02  0.2262253E+00  0.5414500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(222): nodal depth, y, M, V, p, EI
  0.5439000E+02  0.2245674E+00  0.5439000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(223): nodal depth, y, M, V, p, EI
  0.5463500E+02  0.2229140E+00  0.5463500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(224): nodal depth, y, M, V, p, EI
  0.5488000E+02  0.2212651E+00  0.5488000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(225): nodal depth, y, M, V, p, EI
  0.5512500E+02  0.2196208E+00  0.5512500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(226): nodal depth, y, M, V, p, EI
  0.5537000E+02  0.2179811E+00  0.5537000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(227): nodal depth, y, M, V, p, EI
  0.5561500E+02  0.2163460E+00  0.5561500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(228): nodal depth, y, M, V, p, EI
  0.5586000E+02  0.2147155E+00  0.5586000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(229): nodal depth, y, M, V, p, EI
  0.5610500E+02  0.2130896E+00  0.5610500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(230): nodal depth, y, M, V, p, EI
  0.5635000E+02  0.2114684E+00  0.5635000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(231): nodal depth, y, M, V, p, EI
  0.5659500E+02  0.2098519E+00  0.5659500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(232): nodal depth, y, M, V, p, EI
  0.5684000E+02  0.2082401E+00  0.5684000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(233): nodal depth, y, M, V, p, EI
  0.5708500E+02  0.2066330E+00  0.5708500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(234): nodal depth, y, M, V, p, EI
  0.5733000E+02  0.2050306E+00  0.5733000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(235): nodal depth, y, M, V, p, EI
  0.5757500E+02  0.2034331E+00  0.5757500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(236): nodal depth, y, M, V, p, EI
  0.5782000E+02  0.2018402E+00  0.5782000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(237): nodal depth, y, M, V, p, EI
  0.5806500E+02  0.2002522E+00  0.5806500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(238): nodal depth, y, M, V, p, EI
  0.5831000E+02  0.1986691E+00  0.5831000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(239): nodal depth, y, M, V, p, EI
  0.5855500E+02  0.1970907E+00  0.5855500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(240): nodal depth, y, M, V, p, EI
  0.5880000E+02  0.1955173E+00  0.5880000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(241): nodal depth, y, M, V, p, EI
  0.5904500E+02  0.1939487E+00  0.5904500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(242): nodal depth, y, M, V, p, EI
  0.5929000E+02  0.1923850E+00  0.5929000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(243): nodal depth, y, M, V, p, EI
  0.5953500E+02  0.1908263E+00  0.5953500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(244): nodal depth, y, M, V, p, EI
  0.5978000E+02  0.1892725E+00  0.5978000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(245): nodal depth, y, M, V, p, EI
  0.6002500E+02  0.1877237E+00  0.6002500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(246): nodal depth, y, M, V, p, EI
  0.6027000E+02  0.1861798E+00  0.6027000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(247): nodal depth, y, M, V, p, EI
  0.6051500E+02  0.1846410E+00  0.6051500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(248): nodal depth, y, M, V, p, EI
  0.6076000E+02  0.1831072E+00  0.6076000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(249): nodal depth, y, M, V, p, EI
  0.6100500E+02  0.1815784E+00  0.6100500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(250): nodal depth, y, M, V, p, EI
  0.6125000E+02  0.1800547E+00  0.6125000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(251): nodal depth, y, M, V, p, EI
  0.6149500E+02  0.1785361E+00  0.6149500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(252): nodal depth, y, M, V, p, EI
  0.6174000E+02  0.1770226E+00  0.6174000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(253): nodal depth, y, M, V, p, EI
  0.6198500E+02  0.1755143E+00  0.6198500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(254): nodal depth, y, M, V, p, EI
  0.6223000E+02  0.1740111E+00  0.6223000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(255): nodal depth, y, M, V, p, EI
  0.6247500E+02  0.1725130E+00  0.6247500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(256): nodal depth, y, M, V, p, EI
  0.6272000E+02  0.1710202E+00  0.6272000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(257): nodal depth, y, M, V, p, EI
  0.6296500E+02  0.1695325E+00  0.6296500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(258): nodal depth, y, M, V, p, EI
  0.6321000E+02  0.1680501E+00  0.6321000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(259): nodal depth, y, M, V, p, EI
  0.6345500E+02  0.1665730E+00  0.6345500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(260): nodal depth, y, M, V, p, EI
  0.6370000E+02  0.1651011E+00  0.6370000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(261): nodal depth, y, M, V, p, EI
  0.6394500E+02  0.1636345E+00  0.6394500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(262): nodal depth, y, M, V, p, EI
  0.6419000E+02  0.1621732E+00  0.6419000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(263): nodal depth, y, M, V, p, EI
  0.6443500E+02  0.1607173E+00  0.6443500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(264): nodal depth, y, M, V, p, EI
  0.6468000E+02  0.1592667E+00  0.6468000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(265): nodal depth, y, M, V, p, EI
  0.6492500E+02  0.1578215E+00  0.6492500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(266): nodal depth, y, M, V, p, EI
  0.6517000E+02  0.1563817E+00  0.6517000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(267): nodal depth, y, M, V, p, EI
  0.6541500E+02  0.1549473E+00  0.6541500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(268): nodal depth, y, M, V, p, EI
  0.6566000E+02  0.1535183E+00  0.6566000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(269): nodal depth, y, M, V, p, EI
  0.6590500E+02  0.1520948E+00  0.6590500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(270): nodal depth, y, M, V, p, EI
  0.6615000E+02  0.1506768E+00  0.6615000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(271): nodal depth, y, M, V, p, EI
  0.6639500E+02  0.1492642E+00  0.6639500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(272): nodal depth, y, M, V, p, EI
  0.6664000E+02  0.1478572E+00  0.6664000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(273): nodal depth, y, M, V, p, EI
  0.6688500E+02  0.1464557E+00  0.6688500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(274): nodal depth, y, M, V, p, EI
  0.6713000E+02  0.1450598E+00  0.6713000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(275): nodal depth, y, M, V, p, EI
  0.6737500E+02  0.1436694E+00  0.6737500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(276): nodal depth, y, M, V, p, EI
  0.6762000E+02  0.1422847E+00  0.6762000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(277): nodal depth, y, M, V, p, EI
  0.6786500E+02  0.1409055E+00  0.6786500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(278): nodal depth, y, M, V, p, EI
  0.6811000E+02  0.1395321E+00  0.6811000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(279): nodal depth, y, M, V, p, EI
  0.6835500E+02  0.1381642E+00  0.6835500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(280): nodal depth, y, M, V, p, EI
  0.6860000E+02  0.1368021E+00  0.6860000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(281): nodal depth, y, M, V, p, EI
  0.6884500E+02  0.1354456E+00  0.6884500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(282): nodal depth, y, M, V, p, EI
  0.6909000E+02  0.1340949E+00  0.6909000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(283): nodal depth, y, M, V, p, EI
  0.6933500E+02  0.1327499E+00  0.6933500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(284): nodal depth, y, M, V, p, EI
  0.6958000E+02  0.1314106E+00  0.6958000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(285): nodal depth, y, M, V, p, EI
  0.6982500E+02  0.1300772E+00  0.6982500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(286): nodal depth, y, M, V, p, EI
  0.7007000E+02  0.1287495E+00  0.7007000E+06  0.9999999E+04 -0.0000000E+00  0.7224012E+10 Line 10(287): nodal depth, y, M, V, p, EI
  0.7031500E+02  0.1274277E+00  0.7031500E+06  0.9999999E+04 -0.0000000E+00  0.7224012E+10 Line 10(288): nodal depth, y, M, V, p, EI
  0.7056000E+02  0.1261117E+00  0.7056000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(289): nodal depth, y, M, V, p, EI
  0.7080500E+02  0.1248016E+00  0.7080500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(290): nodal depth, y, M, V, p, EI
  0.7105000E+02  0.1234974E+00  0.7105000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(291): nodal depth, y, M, V, p, EI
  0.7129500E+02  0.1221990E+00  0.7129500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(292): nodal depth, y, M, V, p, EI
  0.7154000E+02  0.1209066E+00  0.7154000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(293): nodal depth, y, M, V, p, EI
  0.7178500E+02  0.1196202E+00  0.7178500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(294): nodal depth, y, M, V, p, EI
  0.7203000E+02  0.1183397E+00  0.7203000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(295): nodal depth, y, M, V, p, EI
  0.7227500E+02  0.1170651E+00  0.7227500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(296): nodal depth, y, M, V, p, EI
  0.7252000E+02  0.1157966E+00  0.7252000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(297): nodal depth, y, M, V, p, EI
  0.7276500E+02  0.1145341E+00  0.7276500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(298): nodal depth, y, M, V, p, EI
  0.7301000E+02  0.1132777E+00  0.7301000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(299): nodal depth, y, M, V, p, EI
  0.7325500E+02  0.1120273E+00  0.7325500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(300): nodal depth, y, M, V, p, EI
  0.7350000E+02  0.1107830E+00  0.7350000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(301): nodal depth, y, M, V, p, EI
  0.7374500E+02  0.1095449E+00  0.7374500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(302): nodal depth, y, M, V, p, EI
  0.7399000E+02  0.1083128E+00  0.7399000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(303): nodal depth, y, M, V, p, EI
  0.7423500E+02  0.1070869E+00  0.7423500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(304): nodal depth, y, M, V, p, EI
  0.7448000E+02  0.1058672E+00  0.7448000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(305): nodal depth, y, M, V, p, EI
  0.7472500E+02  0.1046536E+00  0.7472500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(306): nodal depth, y, M, V, p, EI
  0.7497000E+02  0.1034463E+00  0.7497000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(307): nodal depth, y, M, V, p, EI
  0.7521500E+02  0.1022452E+00  0.7521500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(308): nodal depth, y, M, V, p, EI
  0.7546000E+02  0.1010503E+00  0.7546000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(309): nodal depth, y, M, V, p, EI
  0.7570500E+02  0.9986174E-01  0.7570500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(310): nodal depth, y, M, V, p, EI
  0.7595000E+02  0.9867944E-01  0.7595000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(311): nodal depth, y, M, V, p, EI
  0.7619500E+02  0.9750345E-01  0.7619500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(312): nodal depth, y, M, V, p, EI
  0.7644000E+02  0.9633379E-01  0.7644000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(313): nodal depth, y, M, V, p, EI
  0.7668500E+02  0.9517049E-01  0.7668500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(314): nodal depth, y, M, V, p, EI
  0.7693000E+02  0.9401356E-01  0.7693000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(315): nodal depth, y, M, V, p, EI
  0.7717500E+02  0.9286302E-01  0.7717500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(316): nodal depth, y, M, V, p, EI
  0.7742000E+02  0.9171889E-01  0.7742000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(317): nodal depth, y, M, V, p, EI
  0.7766500E+02  0.9058119E-01  0.7766500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(318): nodal depth, y, M, V, p, EI
  0.7791000E+02  0.8944995E-01  0.7791000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(319): nodal depth, y, M, V, p, EI
  0.7815500E+02  0.8832518E-01  0.7815500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(320): nodal depth, y, M, V, p, EI
  0.7840000E+02  0.8720691E-01  0.7840000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(321): nodal depth, y, M, V, p, EI
  0.7864500E+02  0.8609515E-01  0.7864500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(322): nodal depth, y, M, V, p, EI
  0.7889000E+02  0.8498992E-01  0.7889000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(323): nodal depth, y, M, V, p, EI
  0.7913500E+02  0.8389125E-01  0.7913500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(324): nodal depth, y, M, V, p, EI
  0.7938000E+02  0.8279915E-01  0.7938000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(325): nodal depth, y, M, V, p, EI
  0.7962500E+02  0.8171365E-01  0.7962500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(326): nodal depth, y, M, V, p, EI
  0.7987000E+02  0.8063477E-01  0.7987000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(327): nodal depth, y, M, V, p, EI
  0.8011500E+02  0.7956252E-01  0.8011500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(328): nodal depth, y, M, V, p, EI
  0.8036000E+02  0.7849693E-01  0.8036000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(329): nodal depth, y, M, V, p, EI
  0.8060500E+02  0.7743802E-01  0.8060500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(330): nodal depth, y, M, V, p, EI
  0.8085000E+02  0.7638581E-01  0.8085000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(331): nodal depth, y, M, V, p, EI
  0.8109500E+02  0.7534031E-01  0.8109500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(332): nodal depth, y, M, V, p, EI
  0.8134000E+02  0.7430155E-01  0.8134000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(333): nodal depth, y, M, V, p, EI
  0.8158500E+02  0.7326955E-01  0.8158500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(334): nodal depth, y, M, V, p, EI
  0.8183000E+02  0.7224433E-01  0.8183000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(335): nodal depth, y, M, V, p, EI
  0.8207500E+02  0.7122590E-01  0.8207500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(336): nodal depth, y, M, V, p, EI
  0.8232000E+02  0.7021430E-01  0.8232000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(337): nodal depth, y, M, V, p, EI
  0.8256500E+02  0.6920954E-01  0.8256500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(338): nodal depth, y, M, V, p, EI
  0.8281000E+02  0.6821164E-01  0.8281000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(339): nodal depth, y, M, V, p, EI
  0.8305500E+02  0.6722062E-01  0.8305500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(340): nodal depth, y, M, V, p, EI
  0.8330000E+02  0.6623650E-01  0.8330000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(341): nodal depth, y, M, V, p, EI
  0.8354500E+02  0.6525930E-01  0.8354500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(342): nodal depth, y, M, V, p, EI
  0.8379000E+02  0.6428904E-01  0.8379000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(343): nodal depth, y, M, V, p, EI
  0.8403500E+02  0.6332575E-01  0.8403500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(344): nodal depth, y, M, V, p, EI
  0.8428000E+02  0.6236943E-01  0.8428000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(345): nodal depth, y, M, V, p, EI
  0.8452500E+02  0.6142012E-01  0.8452500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(346): nodal depth, y, M, V, p, EI
  0.8477000E+02  0.6047784E-01  0.8477000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(347): nodal depth, y, M, V, p, EI
  0.8501500E+02  0.5954260E-01  0.8501500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(348): nodal depth, y, M, V, p, EI
  0.8526000E+02  0.5861442E-01  0.8526000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(349): nodal depth, y, M, V, p, EI
  0.8550500E+02  0.5769332E-01  0.8550500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(350): nodal depth, y, M, V, p, EI
  0.8575000E+02  0.5677933E-01  0.8575000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(351): nodal depth, y, M, V, p, EI
  0.8599500E+02  0.5587247E-01  0.8599500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(352): nodal depth, y, M, V, p, EI
  0.8624000E+02  0.5497275E-01  0.8624000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(353): nodal depth, y, M, V, p, EI
  0.8648500E+02  0.5408020E-01  0.8648500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(354): nodal depth, y, M, V, p, EI
  0.8673000E+02  0.5319483E-01  0.8673000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(355): nodal depth, y, M, V, p, EI
  0.8697500E+02  0.5231667E-01  0.8697500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(356): nodal depth, y, M, V, p, EI
  0.8722000E+02  0.5144574E-01  0.8722000E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(357): nodal depth, y, M, V, p, EI
  0.8746500E+02  0.5058205E-01  0.8746500E+06  0.1000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(358): nodal depth, y, M, V, p, EI
  0.8771000E+02  0.4972563E-01  0.8771000E+06  0.9949201E+04 -0.4146793E+03  0.7224012E+10 Line 10(359): nodal depth, y, M, V, p, EI
  0.8795500E+02  0.4887650E-01  0.8791247E+06  0.9795224E+04 -0.8422796E+03  0.7224012E+10 Line 10(360): nodal depth, y, M, V, p, EI
  0.8820000E+02  0.4803467E-01  0.8808837E+06  0.9558209E+04 -0.1092534E+04  0.7224012E+10 Line 10(361): nodal depth, y, M, V, p, EI
  0.8844500E+02  0.4720017E-01  0.8824398E+06  0.9267959E+04 -0.1276853E+04  0.7224012E+10 Line 10(362): nodal depth, y, M, V, p, EI
  0.8869000E+02  0.4637299E-01  0.8838140E+06  0.8936699E+04 -0.1427312E+04  0.7224012E+10 Line 10(363): nodal depth, y, M, V, p, EI
  0.8893500E+02  0.4555316E-01  0.8850151E+06  0.8571249E+04 -0.1555956E+04  0.7224012E+10 Line 10(364): nodal depth, y, M, V, p, EI
  0.8918000E+02  0.4474068E-01  0.8860477E+06  0.8176206E+04 -0.1668882E+04  0.7224012E+10 Line 10(365): nodal depth, y, M, V, p, EI
  0.8942500E+02  0.4393557E-01  0.8869138E+06  0.7754982E+04 -0.1769687E+04  0.7224012E+10 Line 10(366): nodal depth, y, M, V, p, EI
  0.8967000E+02  0.4313782E-01  0.8876145E+06  0.7310259E+04 -0.1860702E+04  0.7224012E+10 Line 10(367): nodal depth, y, M, V, p, EI
  0.8991500E+02  0.4234745E-01  0.8881502E+06  0.6844239E+04 -0.1943544E+04  0.7224012E+10 Line 10(368): nodal depth, y, M, V, p, EI
  0.9016000E+02  0.4156446E-01  0.8885208E+06  0.6358780E+04 -0.2019387E+04  0.7224012E+10 Line 10(369): nodal depth, y, M, V, p, EI
  0.9040500E+02  0.4078885E-01  0.8887260E+06  0.5855488E+04 -0.2089116E+04  0.7224012E+10 Line 10(370): nodal depth, y, M, V, p, EI
  0.9065000E+02  0.4002063E-01  0.8887654E+06  0.5335778E+04 -0.2153420E+04  0.7224012E+10 Line 10(371): nodal depth, y, M, V, p, EI
  0.9089500E+02  0.3925979E-01  0.8886384E+06  0.4800910E+04 -0.2212845E+04  0.7224012E+10 Line 10(372): nodal depth, y, M, V, p, EI
  0.9114000E+02  0.3850634E-01  0.8883446E+06  0.4252027E+04 -0.2267836E+04  0.7224012E+10 Line 10(373): nodal depth, y, M, V, p, EI
  0.9138500E+02  0.3776026E-01  0.8878833E+06  0.3690169E+04 -0.2318757E+04  0.7224012E+10 Line 10(374): nodal depth, y, M, V, p, EI
  0.9163000E+02  0.3702157E-01  0.8872541E+06  0.3116297E+04 -0.2365916E+04  0.7224012E+10 Line 10(375): nodal depth, y, M, V, p, EI
  0.9187500E+02  0.3629024E-01  0.8864564E+06  0.2531299E+04 -0.2409572E+04  0.7224012E+10 Line 10(376): nodal depth, y, M, V, p, EI
  0.9212000E+02  0.3556628E-01  0.8854899E+06  0.1936008E+04 -0.2449948E+04  0.7224012E+10 Line 10(377): nodal depth, y, M, V, p, EI
  0.9236500E+02  0.3484968E-01  0.8843541E+06  0.1331203E+04 -0.2487236E+04  0.7224012E+10 Line 10(378): nodal depth, y, M, V, p, EI
  0.9261000E+02  0.3414043E-01  0.8830487E+06  0.7176200E+03 -0.2521605E+04  0.7224012E+10 Line 10(379): nodal depth, y, M, V, p, EI
  0.9285500E+02  0.3343852E-01  0.8815735E+06  0.9595617E+02 -0.2553202E+04  0.7224012E+10 Line 10(380): nodal depth, y, M, V, p, EI
  0.9310000E+02  0.3274393E-01  0.8799284E+06 -0.5331253E+03 -0.2582158E+04  0.7224012E+10 Line 10(381): nodal depth, y, M, V, p, EI
  0.9334500E+02  0.3205665E-01  0.8781132E+06 -0.1168992E+04 -0.2608589E+04  0.7224012E+10 Line 10(382): nodal depth, y, M, V, p, EI
  0.9359000E+02  0.3137667E-01  0.8761280E+06 -0.1811038E+04 -0.2632602E+04  0.7224012E+10 Line 10(383): nodal depth, y, M, V, p, EI
  0.9383500E+02  0.3070396E-01  0.8739727E+06 -0.2458682E+04 -0.2654289E+04  0.7224012E+10 Line 10(384): nodal depth, y, M, V, p, EI
  0.9408000E+02  0.3003852E-01  0.8716476E+06 -0.3111365E+04 -0.2673736E+04  0.7224012E+10 Line 10(385): nodal depth, y, M, V, p, EI
  0.9432500E+02  0.2938033E-01  0.8691529E+06 -0.3768548E+04 -0.2691021E+04  0.7224012E+10 Line 10(386): nodal depth, y, M, V, p, EI
  0.9457000E+02  0.2872935E-01  0.8664888E+06 -0.4429709E+04 -0.2706215E+04  0.7224012E+10 Line 10(387): nodal depth, y, M, V, p, EI
  0.9481500E+02  0.2808557E-01  0.8636558E+06 -0.5094345E+04 -0.2719383E+04  0.7224012E+10 Line 10(388): nodal depth, y, M, V, p, EI
  0.9506000E+02  0.2744897E-01  0.8606543E+06 -0.5761966E+04 -0.2730585E+04  0.7224012E+10 Line 10(389): nodal depth, y, M, V, p, EI
  0.9530500E+02  0.2681953E-01  0.8574848E+06 -0.6432097E+04 -0.2739875E+04  0.7224012E+10 Line 10(390): nodal depth, y, M, V, p, EI
  0.9555000E+02  0.2619720E-01  0.8541480E+06 -0.7104277E+04 -0.2747305E+04  0.7224012E+10 Line 10(391): nodal depth, y, M, V, p, EI
  0.9579500E+02  0.2558198E-01  0.8506445E+06 -0.7778055E+04 -0.2752922E+04  0.7224012E+10 Line 10(392): nodal depth, y, M, V, p, EI
  0.9604000E+02  0.2497382E-01  0.8469751E+06 -0.8452992E+04 -0.2756770E+04  0.7224012E+10 Line 10(393): nodal depth, y, M, V, p, EI
  0.9628500E+02  0.2437270E-01  0.8431406E+06 -0.9128660E+04 -0.2758888E+04  0.7224012E+10 Line 10(394): nodal depth, y, M, V, p, EI
  0.9653000E+02  0.2377858E-01  0.8391421E+06 -0.9804640E+04 -0.2759316E+04  0.7224012E+10 Line 10(395): nodal depth, y, M, V, p, EI
  0.9677500E+02  0.2319144E-01  0.8349804E+06 -0.1048052E+05 -0.2758089E+04  0.7224012E+10 Line 10(396): nodal depth, y, M, V, p, EI
  0.9702000E+02  0.2261123E-01  0.8306566E+06 -0.1115591E+05 -0.2755239E+04  0.7224012E+10 Line 10(397): nodal depth, y, M, V, p, EI
  0.9726500E+02  0.2203793E-01  0.8261719E+06 -0.1183039E+05 -0.2750797E+04  0.7224012E+10 Line 10(398): nodal depth, y, M, V, p, EI
  0.9751000E+02  0.2147149E-01  0.8215274E+06 -0.1250360E+05 -0.2744792E+04  0.7224012E+10 Line 10(399): nodal depth, y, M, V, p, EI
  0.9775500E+02  0.2091188E-01  0.8167246E+06 -0.1317515E+05 -0.2737251E+04  0.7224012E+10 Line 10(400): nodal depth, y, M, V, p, EI
  0.9800000E+02  0.2035906E-01  0.8117647E+06 -0.1384467E+05 -0.2728198E+04  0.7224012E+10 Line 10(401): nodal depth, y, M, V, p, EI
  0.9824500E+02  0.1981298E-01  0.8066491E+06 -0.1451179E+05 -0.2717656E+04  0.7224012E+10 Line 10(402): nodal depth, y, M, V, p, EI
  0.9849000E+02  0.1927360E-01  0.8013795E+06 -0.1517614E+05 -0.2705647E+04  0.7224012E+10 Line 10(403): nodal depth, y, M, V, p, EI
  0.9873500E+02  0.1874088E-01  0.7959573E+06 -0.1583738E+05 -0.2692190E+04  0.7224012E+10 Line 10(404): nodal depth, y, M, V, p, EI
  0.9898000E+02  0.1821477E-01  0.7903842E+06 -0.1649514E+05 -0.2677304E+04  0.7224012E+10 Line 10(405): nodal depth, y, M, V, p, EI
  0.9922500E+02  0.1769524E-01  0.7846619E+06 -0.1714908E+05 -0.2661005E+04  0.7224012E+10 Line 10(406): nodal depth, y, M, V, p, EI
  0.9947000E+02  0.1718222E-01  0.7787923E+06 -0.1779886E+05 -0.2643308E+04  0.7224012E+10 Line 10(407): nodal depth, y, M, V, p, EI
  0.9971500E+02  0.1667567E-01  0.7727771E+06 -0.1844414E+05 -0.2624226E+04  0.7224012E+10 Line 10(408): nodal depth, y, M, V, p, EI
  0.9996000E+02  0.1617554E-01  0.7666184E+06 -0.1908457E+05 -0.2603772E+04  0.7224012E+10 Line 10(409): nodal depth, y, M, V, p, EI
  0.1002050E+03  0.1568179E-01  0.7603181E+06 -0.1971982E+05 -0.2581956E+04  0.7224012E+10 Line 10(410): nodal depth, y, M, V, p, EI
  0.1004500E+03  0.1519435E-01  0.7538784E+06 -0.2034956E+05 -0.2558786E+04  0.7224012E+10 Line 10(411): nodal depth, y, M, V, p, EI
  0.1006950E+03  0.1471317E-01  0.7473013E+06 -0.2097346E+05 -0.2534271E+04  0.7224012E+10 Line 10(412): nodal depth, y, M, V, p, EI
  0.1009400E+03  0.1423821E-01  0.7405892E+06 -0.2159119E+05 -0.2508415E+04  0.7224012E+10 Line 10(413): nodal depth, y, M, V, p, EI
  0.1011850E+03  0.1376940E-01  0.7337442E+06 -0.2220242E+05 -0.2481222E+04  0.7224012E+10 Line 10(414): nodal depth, y, M, V, p, EI
  0.1014300E+03  0.1330668E-01  0.7267689E+06 -0.2280682E+05 -0.2452695E+04  0.7224012E+10 Line 10(415): nodal depth, y, M, V, p, EI
  0.1016750E+03  0.1285001E-01  0.7196656E+06 -0.2340407E+05 -0.2422833E+04  0.7224012E+10 Line 10(416): nodal depth, y, M, V, p, EI
  0.1019200E+03  0.1239931E-01  0.7124369E+06 -0.2399385E+05 -0.2391636E+04  0.7224012E+10 Line 10(417): nodal depth, y, M, V, p, EI
  0.1021650E+03  0.1195453E-01  0.7050854E+06 -0.2457581E+05 -0.2359098E+04  0.7224012E+10 Line 10(418): nodal depth, y, M, V, p, EI
  0.1024100E+03  0.1151561E-01  0.6976138E+06 -0.2514964E+05 -0.2325215E+04  0.7224012E+10 Line 10(419): nodal depth, y, M, V, p, EI
  0.1026550E+03  0.1108249E-01  0.6900249E+06 -0.2571500E+05 -0.2289977E+04  0.7224012E+10 Line 10(420): nodal depth, y, M, V, p, EI
  0.1029000E+03  0.1065511E-01  0.6823214E+06 -0.2627156E+05 -0.2253374E+04  0.7224012E+10 Line 10(421): nodal depth, y, M, V, p, EI
  0.1031450E+03  0.1023339E-01  0.6745065E+06 -0.2681899E+05 -0.2215392E+04  0.7224012E+10 Line 10(422): nodal depth, y, M, V, p, EI
  0.1033900E+03  0.9817273E-02  0.6665830E+06 -0.2735693E+05 -0.2176014E+04  0.7224012E+10 Line 10(423): nodal depth, y, M, V, p, EI
  0.1036350E+03  0.9406697E-02  0.6585542E+06 -0.2788506E+05 -0.2135220E+04  0.7224012E+10 Line 10(424): nodal depth, y, M, V, p, EI
  0.1038800E+03  0.9001594E-02  0.6504232E+06 -0.2840301E+05 -0.2092985E+04  0.7224012E+10 Line 10(425): nodal depth, y, M, V, p, EI
  0.1041250E+03  0.8601895E-02  0.6421934E+06 -0.2891044E+05 -0.2049283E+04  0.7224012E+10 Line 10(426): nodal depth, y, M, V, p, EI
  0.1043700E+03  0.8207532E-02  0.6338681E+06 -0.2940698E+05 -0.2004081E+04  0.7224012E+10 Line 10(427): nodal depth, y, M, V, p, EI
  0.1046150E+03  0.7818436E-02  0.6254510E+06 -0.2989225E+05 -0.1957340E+04  0.7224012E+10 Line 10(428): nodal depth, y, M, V, p, EI
  0.1048600E+03  0.7434537E-02  0.6169455E+06 -0.3036588E+05 -0.1909018E+04  0.7224012E+10 Line 10(429): nodal depth, y, M, V, p, EI
  0.1051050E+03  0.7055764E-02  0.6083556E+06 -0.3082747E+05 -0.1859066E+04  0.7224012E+10 Line 10(430): nodal depth, y, M, V, p, EI
  0.1053500E+03  0.6682047E-02  0.5996850E+06 -0.3127662E+05 -0.1807425E+04  0.7224012E+10 Line 10(431): nodal depth, y, M, V, p, EI
  0.1055950E+03  0.6313311E-02  0.5909379E+06 -0.3171290E+05 -0.1754030E+04  0.7224012E+10 Line 10(432): nodal depth, y, M, V, p, EI
  0.1058400E+03  0.5949487E-02  0.5821182E+06 -0.3213587E+05 -0.1698805E+04  0.7224012E+10 Line 10(433): nodal depth, y, M, V, p, EI
  0.1060850E+03  0.5590499E-02  0.5732304E+06 -0.3254507E+05 -0.1641664E+04  0.7224012E+10 Line 10(434): nodal depth, y, M, V, p, EI
  0.1063300E+03  0.5236274E-02  0.5642789E+06 -0.3294004E+05 -0.1582505E+04  0.7224012E+10 Line 10(435): nodal depth, y, M, V, p, EI
  0.1065750E+03  0.4886737E-02  0.5552684E+06 -0.3332024E+05 -0.1521211E+04  0.7224012E+10 Line 10(436): nodal depth, y, M, V, p, EI
  0.1068200E+03  0.4541815E-02  0.5462037E+06 -0.3368515E+05 -0.1457647E+04  0.7224012E+10 Line 10(437): nodal depth, y, M, V, p, EI
  0.1070650E+03  0.4201431E-02  0.5370899E+06 -0.3403419E+05 -0.1391653E+04  0.7224012E+10 Line 10(438): nodal depth, y, M, V, p, EI
  0.1073100E+03  0.3865509E-02  0.5279322E+06 -0.3436674E+05 -0.1323039E+04  0.7224012E+10 Line 10(439): nodal depth, y, M, V, p, EI
  0.1075550E+03  0.3533974E-02  0.5187363E+06 -0.3468213E+05 -0.1251582E+04  0.7224012E+10 Line 10(440): nodal depth, y, M, V, p, EI
  0.1078000E+03  0.3206750E-02  0.5095080E+06 -0.3497963E+05 -0.1177013E+04  0.7224012E+10 Line 10(441): nodal depth, y, M, V, p, EI
  0.1080450E+03  0.2883759E-02  0.5002536E+06 -0.3525845E+05 -0.1099002E+04  0.7224012E+10 Line 10(442): nodal depth, y, M, V, p, EI
  0.1082900E+03  0.2564925E-02  0.4909796E+06 -0.3551767E+05 -0.1017146E+04  0.7224012E+10 Line 10(443): nodal depth, y, M, V, p, EI
  0.1085350E+03  0.2250170E-02  0.4816933E+06 -0.3575631E+05 -0.9309367E+03  0.7224012E+10 Line 10(444): nodal depth, y, M, V, p, EI
  0.1087800E+03  0.1939418E-02  0.4724022E+06 -0.3597322E+05 -0.8397241E+03  0.7224012E+10 Line 10(445): nodal depth, y, M, V, p, EI
  0.1090250E+03  0.1632591E-02  0.4631148E+06 -0.3616706E+05 -0.7426539E+03  0.7224012E+10 Line 10(446): nodal depth, y, M, V, p, EI
  0.1092700E+03  0.1329612E-02  0.4538405E+06 -0.3633626E+05 -0.6385668E+03  0.7224012E+10 Line 10(447): nodal depth, y, M, V, p, EI
  0.1095150E+03  0.1030404E-02  0.4445897E+06 -0.3647890E+05 -0.5258219E+03  0.7224012E+10 Line 10(448): nodal depth, y, M, V, p, EI
  0.1097600E+03  0.7348899E-03  0.4353746E+06 -0.3659255E+05 -0.4019638E+03  0.7224012E+10 Line 10(449): nodal depth, y, M, V, p, EI
  0.1100050E+03  0.4429936E-03  0.4262098E+06 -0.3667401E+05 -0.2630125E+03  0.7224012E+10 Line 10(450): nodal depth, y, M, V, p, EI
  0.1102500E+03  0.1546388E-03  0.4171141E+06 -0.3671869E+05 -0.1016833E+03  0.7224012E+10 Line 10(451): nodal depth, y, M, V, p, EI
  0.1104950E+03 -0.1302502E-03  0.4080620E+06 -0.3672052E+05  0.8673528E+02  0.7224012E+10 Line 10(452): nodal depth, y, M, V, p, EI
  0.1107400E+03 -0.4117486E-03  0.3989739E+06 -0.3667938E+05  0.2491187E+03  0.7224012E+10 Line 10(453): nodal depth, y, M, V, p, EI
  0.1109850E+03 -0.6899319E-03  0.3898163E+06 -0.3660132E+05  0.3880351E+03  0.7224012E+10 Line 10(454): nodal depth, y, M, V, p, EI
  0.1112300E+03 -0.9648761E-03  0.3806089E+06 -0.3649112E+05  0.5116120E+03  0.7224012E+10 Line 10(455): nodal depth, y, M, V, p, EI
  0.1114750E+03 -0.1236658E-02  0.3713666E+06 -0.3635199E+05  0.6241627E+03  0.7224012E+10 Line 10(456): nodal depth, y, M, V, p, EI
  0.1117200E+03 -0.1505354E-02  0.3621017E+06 -0.3618631E+05  0.7283003E+03  0.7224012E+10 Line 10(457): nodal depth, y, M, V, p, EI
  0.1119650E+03 -0.1771041E-02  0.3528249E+06 -0.3599594E+05  0.8257477E+03  0.7224012E+10 Line 10(458): nodal depth, y, M, V, p, EI
  0.1122100E+03 -0.2033797E-02  0.3435456E+06 -0.3578236E+05  0.9177115E+03  0.7224012E+10 Line 10(459): nodal depth, y, M, V, p, EI
  0.1124550E+03 -0.2293698E-02  0.3342722E+06 -0.3554682E+05  0.1005075E+04  0.7224012E+10 Line 10(460): nodal depth, y, M, V, p, EI
  0.1127000E+03 -0.2550821E-02  0.3250126E+06 -0.3529036E+05  0.1088508E+04  0.7224012E+10 Line 10(461): nodal depth, y, M, V, p, EI
  0.1129450E+03 -0.2805244E-02  0.3157739E+06 -0.3501387E+05  0.1168531E+04  0.7224012E+10 Line 10(462): nodal depth, y, M, V, p, EI
  0.1131900E+03 -0.3057044E-02  0.3065628E+06 -0.3471815E+05  0.1245560E+04  0.7224012E+10 Line 10(463): nodal depth, y, M, V, p, EI
  0.1134350E+03 -0.3306296E-02  0.2973856E+06 -0.3440387E+05  0.1319934E+04  0.7224012E+10 Line 10(464): nodal depth, y, M, V, p, EI
  0.1136800E+03 -0.3553077E-02  0.2882483E+06 -0.3407167E+05  0.1391929E+04  0.7224012E+10 Line 10(465): nodal depth, y, M, V, p, EI
  0.1139250E+03 -0.3797462E-02  0.2791566E+06 -0.3372209E+05  0.1461779E+04  0.7224012E+10 Line 10(466): nodal depth, y, M, V, p, EI
  0.1141700E+03 -0.4039529E-02  0.2701160E+06 -0.3335564E+05  0.1529682E+04  0.7224012E+10 Line 10(467): nodal depth, y, M, V, p, EI
  0.1144150E+03 -0.4279351E-02  0.2611315E+06 -0.3297276E+05  0.1595806E+04  0.7224012E+10 Line 10(468): nodal depth, y, M, V, p, EI
  0.1146600E+03 -0.4517003E-02  0.2522084E+06 -0.3257389E+05  0.1660297E+04  0.7224012E+10 Line 10(469): nodal depth, y, M, V, p, EI
  0.1149050E+03 -0.4752559E-02  0.2433513E+06 -0.3215940E+05  0.1723282E+04  0.7224012E+10 Line 10(470): nodal depth, y, M, V, p, EI
  0.1151500E+03 -0.4986094E-02  0.2345649E+06 -0.3172965E+05  0.1784872E+04  0.7224012E+10 Line 10(471): nodal depth, y, M, V, p, EI
  0.1153950E+03 -0.5217679E-02  0.2258539E+06 -0.3128497E+05  0.1845166E+04  0.7224012E+10 Line 10(472): nodal depth, y, M, V, p, EI
  0.1156400E+03 -0.5447388E-02  0.2172225E+06 -0.3082567E+05  0.1904252E+04  0.7224012E+10 Line 10(473): nodal depth, y, M, V, p, EI
  0.1158850E+03 -0.5675292E-02  0.2086751E+06 -0.3035203E+05  0.1962207E+04  0.7224012E+10 Line 10(474): nodal depth, y, M, V, p, EI
  0.1161300E+03 -0.5901462E-02  0.2002159E+06 -0.2986432E+05  0.2019103E+04  0.7224012E+10 Line 10(475): nodal depth, y, M, V, p, EI
  0.1163750E+03 -0.6125968E-02  0.1918489E+06 -0.2936279E+05  0.2075001E+04  0.7224012E+10 Line 10(476): nodal depth, y, M, V, p, EI
  0.1166200E+03 -0.6348881E-02  0.1835780E+06 -0.2884768E+05  0.2129961E+04  0.7224012E+10 Line 10(477): nodal depth, y, M, V, p, EI
  0.1168650E+03 -0.6570268E-02  0.1754073E+06 -0.2831922E+05  0.2184033E+04  0.7224012E+10 Line 10(478): nodal depth, y, M, V, p, EI
  0.1171100E+03 -0.6790197E-02  0.1673404E+06 -0.2777761E+05  0.2237266E+04  0.7224012E+10 Line 10(479): nodal depth, y, M, V, p, EI
  0.1173550E+03 -0.7008736E-02  0.1593811E+06 -0.2722306E+05  0.2289704E+04  0.7224012E+10 Line 10(480): nodal depth, y, M, V, p, EI
  0.1176000E+03 -0.7225951E-02  0.1515330E+06 -0.2665575E+05  0.2341387E+04  0.7224012E+10 Line 10(481): nodal depth, y, M, V, p, EI
  0.1178450E+03 -0.7441906E-02  0.1437997E+06 -0.2607586E+05  0.2392352E+04  0.7224012E+10 Line 10(482): nodal depth, y, M, V, p, EI
  0.1180900E+03 -0.7656667E-02  0.1361848E+06 -0.2548358E+05  0.2442633E+04  0.7224012E+10 Line 10(483): nodal depth, y, M, V, p, EI
  0.1183350E+03 -0.7870296E-02  0.1286917E+06 -0.2487905E+05  0.2492262E+04  0.7224012E+10 Line 10(484): nodal depth, y, M, V, p, EI
  0.1185800E+03 -0.8082856E-02  0.1213239E+06 -0.2426245E+05  0.2541268E+04  0.7224012E+10 Line 10(485): nodal depth, y, M, V, p, EI
  0.1188250E+03 -0.8294408E-02  0.1140845E+06 -0.2363391E+05  0.2589678E+04  0.7224012E+10 Line 10(486): nodal depth, y, M, V, p, EI
  0.1190700E+03 -0.8505012E-02  0.1069770E+06 -0.2299357E+05  0.2637518E+04  0.7224012E+10 Line 10(487): nodal depth, y, M, V, p, EI
  0.1193150E+03 -0.8714727E-02  0.1000046E+06 -0.2234159E+05  0.2684812E+04  0.7224012E+10 Line 10(488): nodal depth, y, M, V, p, EI
  0.1195600E+03 -0.8923611E-02  0.9317052E+05 -0.2167808E+05  0.2731582E+04  0.7224012E+10 Line 10(489): nodal depth, y, M, V, p, EI
  0.1198050E+03 -0.9131721E-02  0.8647787E+05 -0.2100318E+05  0.2777848E+04  0.7224012E+10 Line 10(490): nodal depth, y, M, V, p, EI
  0.1200500E+03 -0.9339112E-02  0.7992979E+05 -0.2031699E+05  0.2823630E+04  0.7224012E+10 Line 10(491): nodal depth, y, M, V, p, EI
  0.1202950E+03 -0.9545839E-02  0.7352936E+05 -0.1961965E+05  0.2868946E+04  0.7224012E+10 Line 10(492): nodal depth, y, M, V, p, EI
  0.1205400E+03 -0.9751955E-02  0.6727961E+05 -0.1891127E+05  0.2913812E+04  0.7224012E+10 Line 10(493): nodal depth, y, M, V, p, EI
  0.1207850E+03 -0.9957512E-02  0.6118353E+05 -0.1819194E+05  0.2958245E+04  0.7224012E+10 Line 10(494): nodal depth, y, M, V, p, EI
  0.1210300E+03 -0.1016256E-01  0.5524410E+05 -0.1746178E+05  0.3002260E+04  0.7224012E+10 Line 10(495): nodal depth, y, M, V, p, EI
  0.1212750E+03 -0.1036715E-01  0.4946424E+05 -0.1672088E+05  0.3045869E+04  0.7224012E+10 Line 10(496): nodal depth, y, M, V, p, EI
  0.1215200E+03 -0.1057133E-01  0.4384686E+05 -0.1596935E+05  0.3089088E+04  0.7224012E+10 Line 10(497): nodal depth, y, M, V, p, EI
  0.1217650E+03 -0.1077514E-01  0.3839481E+05 -0.1520727E+05  0.3131926E+04  0.7224012E+10 Line 10(498): nodal depth, y, M, V, p, EI
  0.1220100E+03 -0.1097864E-01  0.3311095E+05 -0.1443475E+05  0.3174397E+04  0.7224012E+10 Line 10(499): nodal depth, y, M, V, p, EI
  0.1222550E+03 -0.1118186E-01  0.2799807E+05 -0.1365186E+05  0.3216510E+04  0.7224012E+10 Line 10(500): nodal depth, y, M, V, p, EI
  0.1225000E+03 -0.1138485E-01  0.2305895E+05 -0.1285870E+05  0.3258276E+04  0.0000000E+00 Line 10(501): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1625350E+01  0.2672308E-04  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  0.2450000E+00  0.1620385E+01  0.4900000E+04  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  0.4900000E+00  0.1615419E+01  0.9800000E+04  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  0.7350000E+00  0.1610453E+01  0.1470000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  0.9800000E+00  0.1605487E+01  0.1960000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1225000E+01  0.1600522E+01  0.2450000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1470000E+01  0.1595557E+01  0.2940000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1715000E+01  0.1590592E+01  0.3430000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  0.1960000E+01  0.1585627E+01  0.3920000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  0.2205000E+01  0.1580663E+01  0.4410000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  0.2450000E+01  0.1575699E+01  0.4900000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2695000E+01  0.1570735E+01  0.5390000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  0.2940000E+01  0.1565772E+01  0.5880000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  0.3185000E+01  0.1560809E+01  0.6370000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  0.3430000E+01  0.1555847E+01  0.6860000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  0.3675000E+01  0.1550885E+01  0.7350000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  0.3920000E+01  0.1545924E+01  0.7840000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  0.4165000E+01  0.1540964E+01  0.8330000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  0.4410000E+01  0.1536004E+01  0.8820000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  0.4655000E+01  0.1531046E+01  0.9310000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  0.4900000E+01  0.1526087E+01  0.9800000E+05  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  0.5145000E+01  0.1521130E+01  0.1029000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  0.5390000E+01  0.1516174E+01  0.1078000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  0.5635000E+01  0.1511218E+01  0.1127000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  0.5880000E+01  0.1506263E+01  0.1176000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  0.6125000E+01  0.1501310E+01  0.1225000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  0.6370000E+01  0.1496357E+01  0.1274000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  0.6615000E+01  0.1491406E+01  0.1323000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  0.6860000E+01  0.1486455E+01  0.1372000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  0.7105000E+01  0.1481506E+01  0.1421000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  0.7350000E+01  0.1476558E+01  0.1470000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  0.7595000E+01  0.1471611E+01  0.1519000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  0.7840000E+01  0.1466665E+01  0.1568000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  0.8085000E+01  0.1461721E+01  0.1617000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  0.8330000E+01  0.1456778E+01  0.1666000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  0.8575000E+01  0.1451836E+01  0.1715000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  0.8820000E+01  0.1446896E+01  0.1764000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  0.9065000E+01  0.1441957E+01  0.1813000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  0.9310000E+01  0.1437020E+01  0.1862000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  0.9555000E+01  0.1432084E+01  0.1911000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  0.9800000E+01  0.1427150E+01  0.1960000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1004500E+02  0.1422218E+01  0.2009000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1029000E+02  0.1417287E+01  0.2058000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1053500E+02  0.1412358E+01  0.2107000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1078000E+02  0.1407430E+01  0.2156000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1102500E+02  0.1402505E+01  0.2205000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1127000E+02  0.1397581E+01  0.2254000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1151500E+02  0.1392659E+01  0.2303000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1176000E+02  0.1387739E+01  0.2352000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1200500E+02  0.1382821E+01  0.2401000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1225000E+02  0.1377905E+01  0.2450000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1249500E+02  0.1372992E+01  0.2499000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1274000E+02  0.1368080E+01  0.2548000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1298500E+02  0.1363170E+01  0.2597000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1323000E+02  0.1358262E+01  0.2646000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1347500E+02  0.1353357E+01  0.2695000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1372000E+02  0.1348454E+01  0.2744000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1396500E+02  0.1343553E+01  0.2793000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1421000E+02  0.1338654E+01  0.2842000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1445500E+02  0.1333758E+01  0.2891000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1470000E+02  0.1328864E+01  0.2940000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1494500E+02  0.1323973E+01  0.2989000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1519000E+02  0.1319084E+01  0.3038000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1543500E+02  0.1314198E+01  0.3087000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1568000E+02  0.1309314E+01  0.3136000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1592500E+02  0.1304433E+01  0.3185000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1617000E+02  0.1299554E+01  0.3234000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1641500E+02  0.1294678E+01  0.3283000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1666000E+02  0.1289805E+01  0.3332000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1690500E+02  0.1284935E+01  0.3381000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1715000E+02  0.1280067E+01  0.3430000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1739500E+02  0.1275203E+01  0.3479000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1764000E+02  0.1270341E+01  0.3528000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1788500E+02  0.1265482E+01  0.3577000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1813000E+02  0.1260626E+01  0.3626000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1837500E+02  0.1255773E+01  0.3675000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1862000E+02  0.1250924E+01  0.3724000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1886500E+02  0.1246077E+01  0.3773000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1911000E+02  0.1241233E+01  0.3822000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1935500E+02  0.1236393E+01  0.3871000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  0.1960000E+02  0.1231556E+01  0.3920000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  0.1984500E+02  0.1226722E+01  0.3969000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2009000E+02  0.1221891E+01  0.4018000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2033500E+02  0.1217064E+01  0.4067000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  0.2058000E+02  0.1212240E+01  0.4116000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  0.2082500E+02  0.1207419E+01  0.4165000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  0.2107000E+02  0.1202602E+01  0.4214000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  0.2131500E+02  0.1197789E+01  0.4263000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  0.2156000E+02  0.1192979E+01  0.4312000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  0.2180500E+02  0.1188172E+01  0.4361000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  0.2205000E+02  0.1183370E+01  0.4410000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  0.2229500E+02  0.1178570E+01  0.4459000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  0.2254000E+02  0.1173775E+01  0.4508000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  0.2278500E+02  0.1168983E+01  0.4557000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  0.2303000E+02  0.1164195E+01  0.4606000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  0.2327500E+02  0.1159411E+01  0.4655000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  0.2352000E+02  0.1154631E+01  0.4704000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  0.2376500E+02  0.1149855E+01  0.4753000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  0.2401000E+02  0.1145082E+01  0.4802000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  0.2425500E+02  0.1140314E+01  0.4851000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(100): nodal depth, y, M, V, p, EI
  0.2450000E+02  0.1135550E+01  0.4900000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(101): nodal depth, y, M, V, p, EI
  0.2474500E+02  0.1130790E+01  0.4949000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(102): nodal depth, y, M, V, p, EI
  0.2499000E+02  0.1126033E+01  0.4998000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(103): nodal depth, y, M, V, p, EI
  0.2523500E+02  0.1121281E+01  0.5047000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(104): nodal depth, y, M, V, p, EI
  0.2548000E+02  0.1116534E+01  0.5096000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(105): nodal depth, y, M, V, p, EI
  0.2572500E+02  0.1111790E+01  0.5145000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(106): nodal depth, y, M, V, p, EI
  0.2597000E+02  0.1107051E+01  0.5194000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(107): nodal depth, y, M, V, p, EI
  0.2621500E+02  0.1102316E+01  0.5243000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(108): nodal depth, y, M, V, p, EI
  0.2646000E+02  0.1097585E+01  0.5292000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(109): nodal depth, y, M, V, p, EI
  0.2670500E+02  0.1092859E+01  0.5341000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(110): nodal depth, y, M, V, p, EI
  0.2695000E+02  0.1088137E+01  0.5390000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(111): nodal depth, y, M, V, p, EI
  0.2719500E+02  0.1083420E+01  0.5439000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(112): nodal depth, y, M, V, p, EI
  0.2744000E+02  0.1078707E+01  0.5488000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(113): nodal depth, y, M, V, p, EI
  0.2768500E+02  0.1073999E+01  0.5537000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(114): nodal depth, y, M, V, p, EI
  0.2793000E+02  0.1069295E+01  0.5586000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(115): nodal depth, y, M, V, p, EI
  0.2817500E+02  0.1064596E+01  0.5635000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(116): nodal depth, y, M, V, p, EI
  0.2842000E+02  0.1059902E+01  0.5684000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(117): nodal depth, y, M, V, p, EI
  0.2866500E+02  0.1055213E+01  0.5733000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(118): nodal depth, y, M, V, p, EI
  0.2891000E+02  0.1050528E+01  0.5782000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(119): nodal depth, y, M, V, p, EI
  0.2915500E+02  0.1045848E+01  0.5831000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(120): nodal depth, y, M, V, p, EI
  0.2940000E+02  0.1041173E+01  0.5880000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(121): nodal depth, y, M, V, p, EI
  0.2964500E+02  0.1036502E+01  0.5929000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(122): nodal depth, y, M, V, p, EI
  0.2989000E+02  0.1031837E+01  0.5978000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(123): nodal depth, y, M, V, p, EI
  0.3013500E+02  0.1027177E+01  0.6027000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(124): nodal depth, y, M, V, p, EI
  0.3038000E+02  0.1022521E+01  0.6076000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(125): nodal depth, y, M, V, p, EI
  0.3062500E+02  0.1017871E+01  0.6125000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(126): nodal depth, y, M, V, p, EI
  0.3087000E+02  0.1013226E+01  0.6174000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(127): nodal depth, y, M, V, p, EI
  0.3111500E+02  0.1008586E+01  0.6223000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(128): nodal depth, y, M, V, p, EI
  0.3136000E+02  0.1003951E+01  0.6272000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(129): nodal depth, y, M, V, p, EI
  0.3160500E+02  0.9993209E+00  0.6321000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(130): nodal depth, y, M, V, p, EI
  0.3185000E+02  0.9946965E+00  0.6370000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(131): nodal depth, y, M, V, p, EI
  0.3209500E+02  0.9900773E+00  0.6419000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(132): nodal depth, y, M, V, p, EI
  0.3234000E+02  0.9854635E+00  0.6468000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(133): nodal depth, y, M, V, p, EI
  0.3258500E+02  0.9808550E+00  0.6517000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(134): nodal depth, y, M, V, p, EI
  0.3283000E+02  0.9762519E+00  0.6566000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(135): nodal depth, y, M, V, p, EI
  0.3307500E+02  0.9716544E+00  0.6615000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(136): nodal depth, y, M, V, p, EI
  0.3332000E+02  0.9670623E+00  0.6664000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(137): nodal depth, y, M, V, p, EI
  0.3356500E+02  0.9624757E+00  0.6713000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(138): nodal depth, y, M, V, p, EI
  0.3381000E+02  0.9578947E+00  0.6762000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(139): nodal depth, y, M, V, p, EI
  0.3405500E+02  0.9533194E+00  0.6811000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(140): nodal depth, y, M, V, p, EI
  0.3430000E+02  0.9487496E+00  0.6860000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(141): nodal depth, y, M, V, p, EI
  0.3454500E+02  0.9441856E+00  0.6909000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(142): nodal depth, y, M, V, p, EI
  0.3479000E+02  0.9396274E+00  0.6958000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(143): nodal depth, y, M, V, p, EI
  0.3503500E+02  0.9350749E+00  0.7007000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(144): nodal depth, y, M, V, p, EI
  0.3528000E+02  0.9305282E+00  0.7056000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(145): nodal depth, y, M, V, p, EI
  0.3552500E+02  0.9259874E+00  0.7105000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(146): nodal depth, y, M, V, p, EI
  0.3577000E+02  0.9214526E+00  0.7154000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(147): nodal depth, y, M, V, p, EI
  0.3601500E+02  0.9169236E+00  0.7203000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(148): nodal depth, y, M, V, p, EI
  0.3626000E+02  0.9124006E+00  0.7252000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(149): nodal depth, y, M, V, p, EI
  0.3650500E+02  0.9078837E+00  0.7301000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(150): nodal depth, y, M, V, p, EI
  0.3675000E+02  0.9033728E+00  0.7350000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(151): nodal depth, y, M, V, p, EI
  0.3699500E+02  0.8988681E+00  0.7399000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(152): nodal depth, y, M, V, p, EI
  0.3724000E+02  0.8943694E+00  0.7448000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(153): nodal depth, y, M, V, p, EI
  0.3748500E+02  0.8898770E+00  0.7497000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(154): nodal depth, y, M, V, p, EI
  0.3773000E+02  0.8853908E+00  0.7546000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(155): nodal depth, y, M, V, p, EI
  0.3797500E+02  0.8809109E+00  0.7595000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(156): nodal depth, y, M, V, p, EI
  0.3822000E+02  0.8764373E+00  0.7644000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(157): nodal depth, y, M, V, p, EI
  0.3846500E+02  0.8719700E+00  0.7693000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(158): nodal depth, y, M, V, p, EI
  0.3871000E+02  0.8675091E+00  0.7742000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(159): nodal depth, y, M, V, p, EI
  0.3895500E+02  0.8630547E+00  0.7791000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(160): nodal depth, y, M, V, p, EI
  0.3920000E+02  0.8586067E+00  0.7840000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(161): nodal depth, y, M, V, p, EI
  0.3944500E+02  0.8541653E+00  0.7889000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(162): nodal depth, y, M, V, p, EI
  0.3969000E+02  0.8497304E+00  0.7938000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(163): nodal depth, y, M, V, p, EI
  0.3993500E+02  0.8453021E+00  0.7987000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(164): nodal depth, y, M, V, p, EI
  0.4018000E+02  0.8408804E+00  0.8036000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(165): nodal depth, y, M, V, p, EI
  0.4042500E+02  0.8364654E+00  0.8085000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(166): nodal depth, y, M, V, p, EI
  0.4067000E+02  0.8320571E+00  0.8134000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(167): nodal depth, y, M, V, p, EI
  0.4091500E+02  0.8276556E+00  0.8183000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(168): nodal depth, y, M, V, p, EI
  0.4116000E+02  0.8232609E+00  0.8232000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(169): nodal depth, y, M, V, p, EI
  0.4140500E+02  0.8188731E+00  0.8281000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(170): nodal depth, y, M, V, p, EI
  0.4165000E+02  0.8144921E+00  0.8330000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(171): nodal depth, y, M, V, p, EI
  0.4189500E+02  0.8101180E+00  0.8379000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(172): nodal depth, y, M, V, p, EI
  0.4214000E+02  0.8057509E+00  0.8428000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(173): nodal depth, y, M, V, p, EI
  0.4238500E+02  0.8013908E+00  0.8477000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(174): nodal depth, y, M, V, p, EI
  0.4263000E+02  0.7970377E+00  0.8526000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(175): nodal depth, y, M, V, p, EI
  0.4287500E+02  0.7926917E+00  0.8575000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(176): nodal depth, y, M, V, p, EI
  0.4312000E+02  0.7883529E+00  0.8624000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(177): nodal depth, y, M, V, p, EI
  0.4336500E+02  0.7840212E+00  0.8673000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(178): nodal depth, y, M, V, p, EI
  0.4361000E+02  0.7796967E+00  0.8722000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(179): nodal depth, y, M, V, p, EI
  0.4385500E+02  0.7753795E+00  0.8771000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(180): nodal depth, y, M, V, p, EI
  0.4410000E+02  0.7710695E+00  0.8820000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(181): nodal depth, y, M, V, p, EI
  0.4434500E+02  0.7667669E+00  0.8869000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(182): nodal depth, y, M, V, p, EI
  0.4459000E+02  0.7624717E+00  0.8918000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(183): nodal depth, y, M, V, p, EI
  0.4483500E+02  0.7581838E+00  0.8967000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(184): nodal depth, y, M, V, p, EI
  0.4508000E+02  0.7539035E+00  0.9016000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(185): nodal depth, y, M, V, p, EI
  0.4532500E+02  0.7496306E+00  0.9065000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(186): nodal depth, y, M, V, p, EI
  0.4557000E+02  0.7453652E+00  0.9114000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(187): nodal depth, y, M, V, p, EI
  0.4581500E+02  0.7411074E+00  0.9163000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(188): nodal depth, y, M, V, p, EI
  0.4606000E+02  0.7368572E+00  0.9212000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(189): nodal depth, y, M, V, p, EI
  0.4630500E+02  0.7326147E+00  0.9261000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(190): nodal depth, y, M, V, p, EI
  0.4655000E+02  0.7283799E+00  0.9310000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(191): nodal depth, y, M, V, p, EI
  0.4679500E+02  0.7241528E+00  0.9359000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(192): nodal depth, y, M, V, p, EI
  0.4704000E+02  0.7199335E+00  0.9408000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(193): nodal depth, y, M, V, p, EI
  0.4728500E+02  0.7157220E+00  0.9457000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(194): nodal depth, y, M, V, p, EI
  0.4753000E+02  0.7115183E+00  0.9506000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(195): nodal depth, y, M, V, p, EI
  0.4777500E+02  0.7073226E+00  0.9555000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(196): nodal depth, y, M, V, p, EI
  0.4802000E+02  0.7031348E+00  0.9604000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(197): nodal depth, y, M, V, p, EI
  0.4826500E+02  0.6989550E+00  0.9653000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(198): nodal depth, y, M, V, p, EI
  0.4851000E+02  0.6947832E+00  0.9702000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(199): nodal depth, y, M, V, p, EI
  0.4875500E+02  0.6906194E+00  0.9751000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(200): nodal depth, y, M, V, p, EI
  0.4900000E+02  0.6864638E+00  0.9800000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(201): nodal depth, y, M, V, p, EI
  0.4924500E+02  0.6823163E+00  0.9849000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(202): nodal depth, y, M, V, p, EI
  0.4949000E+02  0.6781770E+00  0.9898000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(203): nodal depth, y, M, V, p, EI
  0.4973500E+02  0.6740459E+00  0.9947000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(204): nodal depth, y, M, V, p, EI
  0.4998000E+02  0.6699231E+00  0.9996000E+06  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(205): nodal depth, y, M, V, p, EI
  0.5022500E+02  0.6658086E+00  0.1004500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(206): nodal depth, y, M, V, p, EI
  0.5047000E+02  0.6617024E+00  0.1009400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(207): nodal depth, y, M, V, p, EI
  0.5071500E+02  0.6576046E+00  0.1014300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(208): nodal depth, y, M, V, p, EI
  0.5096000E+02  0.6535153E+00  0.1019200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(209): nodal depth, y, M, V, p, EI
  0.5120500E+02  0.6494344E+00  0.1024100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(210): nodal depth, y, M, V, p, EI
  0.5145000E+02  0.6453620E+00  0.1029000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(211): nodal depth, y, M, V, p, EI
  0.5169500E+02  0.6412982E+00  0.1033900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(212): nodal depth, y, M, V, p, EI
  0.5194000E+02  0.6372429E+00  0.1038800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(213): nodal depth, y, M, V, p, EI
  0.5218500E+02  0.6331963E+00  0.1043700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(214): nodal depth, y, M, V, p, EI
  0.5243000E+02  0.6291584E+00  0.1048600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(215): nodal depth, y, M, V, p, EI
  0.5267500E+02  0.6251292E+00  0.1053500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(216): nodal depth, y, M, V, p, EI
  0.5292000E+02  0.6211087E+00  0.1058400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(217): nodal depth, y, M, V, p, EI
  0.5316500E+02  0.6170971E+00  0.1063300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(218): nodal depth, y, M, V, p, EI
  0.5341000E+02  0.6130942E+00  0.1068200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(219): nodal depth, y, M, V, p, EI
  0.5365500E+02  0.6091003E+00  0.1073100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(220): nodal depth, y, M, V, p, EI
  0.5390000E+02  0.6051152E+00  0.1078000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(221): nodal depth, y, M, V, p, EI
  0.5414500E+02  0.6011391E+00  0.1082900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(222): nodal depth, y, M, V, p, EI
  0.5439000E+02  0.5971720E+00  0.1087800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(223): nodal depth, y, M, V, p, EI
  0.5463500E+02  0.5932140E+00  0.1092700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(224): nodal depth, y, M, V, p, EI
  0.5488000E+02  0.5892650E+00  0.1097600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(225): nodal depth, y, M, V, p, EI
  0.5512500E+02  0.5853252E+00  0.1102500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(226): nodal depth, y, M, V, p, EI
  0.5537000E+02  0.5813945E+00  0.1107400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(227): nodal depth, y, M, V, p, EI
  0.5561500E+02  0.5774730E+00  0.1112300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(228): nodal depth, y, M, V, p, EI
  0.5586000E+02  0.5735608E+00  0.1117200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(229): nodal depth, y, M, V, p, EI
  0.5610500E+02  0.5696578E+00  0.1122100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(230): nodal depth, y, M, V, p, EI
  0.5635000E+02  0.5657642E+00  0.1127000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(231): nodal depth, y, M, V, p, EI
  0.5659500E+02  0.5618799E+00  0.1131900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(232): nodal depth, y, M, V, p, EI
  0.5684000E+02  0.5580050E+00  0.1136800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(233): nodal depth, y, M, V, p, EI
  0.5708500E+02  0.5541396E+00  0.1141700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(234): nodal depth, y, M, V, p, EI
  0.5733000E+02  0.5502837E+00  0.1146600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(235): nodal depth, y, M, V, p, EI
  0.5757500E+02  0.5464372E+00  0.1151500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(236): nodal depth, y, M, V, p, EI
  0.5782000E+02  0.5426004E+00  0.1156400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(237): nodal depth, y, M, V, p, EI
  0.5806500E+02  0.5387732E+00  0.1161300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(238): nodal depth, y, M, V, p, EI
  0.5831000E+02  0.5349556E+00  0.1166200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(239): nodal depth, y, M, V, p, EI
  0.5855500E+02  0.5311477E+00  0.1171100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(240): nodal depth, y, M, V, p, EI
  0.5880000E+02  0.5273495E+00  0.1176000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(241): nodal depth, y, M, V, p, EI
  0.5904500E+02  0.5235611E+00  0.1180900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(242): nodal depth, y, M, V, p, EI
  0.5929000E+02  0.5197826E+00  0.1185800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(243): nodal depth, y, M, V, p, EI
  0.5953500E+02  0.5160138E+00  0.1190700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(244): nodal depth, y, M, V, p, EI
  0.5978000E+02  0.5122550E+00  0.1195600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(245): nodal depth, y, M, V, p, EI
  0.6002500E+02  0.5085061E+00  0.1200500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(246): nodal depth, y, M, V, p, EI
  0.6027000E+02  0.5047672E+00  0.1205400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(247): nodal depth, y, M, V, p, EI
  0.6051500E+02  0.5010383E+00  0.1210300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(248): nodal depth, y, M, V, p, EI
  0.6076000E+02  0.4973194E+00  0.1215200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(249): nodal depth, y, M, V, p, EI
  0.6100500E+02  0.4936107E+00  0.1220100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(250): nodal depth, y, M, V, p, EI
  0.6125000E+02  0.4899120E+00  0.1225000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(251): nodal depth, y, M, V, p, EI
  0.6149500E+02  0.4862236E+00  0.1229900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(252): nodal depth, y, M, V, p, EI
  0.6174000E+02  0.4825454E+00  0.1234800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(253): nodal depth, y, M, V, p, EI
  0.6198500E+02  0.4788774E+00  0.1239700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(254): nodal depth, y, M, V, p, EI
  0.6223000E+02  0.4752198E+00  0.1244600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(255): nodal depth, y, M, V, p, EI
  0.6247500E+02  0.4715725E+00  0.1249500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(256): nodal depth, y, M, V, p, EI
  0.6272000E+02  0.4679355E+00  0.1254400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(257): nodal depth, y, M, V, p, EI
  0.6296500E+02  0.4643090E+00  0.1259300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(258): nodal depth, y, M, V, p, EI
  0.6321000E+02  0.4606930E+00  0.1264200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(259): nodal depth, y, M, V, p, EI
  0.6345500E+02  0.4570874E+00  0.1269100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(260): nodal depth, y, M, V, p, EI
  0.6370000E+02  0.4534924E+00  0.1274000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(261): nodal depth, y, M, V, p, EI
  0.6394500E+02  0.4499080E+00  0.1278900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(262): nodal depth, y, M, V, p, EI
  0.6419000E+02  0.4463342E+00  0.1283800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(263): nodal depth, y, M, V, p, EI
  0.6443500E+02  0.4427711E+00  0.1288700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(264): nodal depth, y, M, V, p, EI
  0.6468000E+02  0.4392187E+00  0.1293600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(265): nodal depth, y, M, V, p, EI
  0.6492500E+02  0.4356770E+00  0.1298500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(266): nodal depth, y, M, V, p, EI
  0.6517000E+02  0.4321462E+00  0.1303400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(267): nodal depth, y, M, V, p, EI
  0.6541500E+02  0.4286261E+00  0.1308300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(268): nodal depth, y, M, V, p, EI
  0.6566000E+02  0.4251170E+00  0.1313200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(269): nodal depth, y, M, V, p, EI
  0.6590500E+02  0.4216187E+00  0.1318100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(270): nodal depth, y, M, V, p, EI
  0.6615000E+02  0.4181314E+00  0.1323000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(271): nodal depth, y, M, V, p, EI
  0.6639500E+02  0.4146551E+00  0.1327900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(272): nodal depth, y, M, V, p, EI
  0.6664000E+02  0.4111898E+00  0.1332800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(273): nodal depth, y, M, V, p, EI
  0.6688500E+02  0.4077356E+00  0.1337700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(274): nodal depth, y, M, V, p, EI
  0.6713000E+02  0.4042925E+00  0.1342600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(275): nodal depth, y, M, V, p, EI
  0.6737500E+02  0.4008606E+00  0.1347500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(276): nodal depth, y, M, V, p, EI
  0.6762000E+02  0.3974398E+00  0.1352400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(277): nodal depth, y, M, V, p, EI
  0.6786500E+02  0.3940303E+00  0.1357300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(278): nodal depth, y, M, V, p, EI
  0.6811000E+02  0.3906321E+00  0.1362200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(279): nodal depth, y, M, V, p, EI
  0.6835500E+02  0.3872452E+00  0.1367100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(280): nodal depth, y, M, V, p, EI
  0.6860000E+02  0.3838696E+00  0.1372000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(281): nodal depth, y, M, V, p, EI
  0.6884500E+02  0.3805055E+00  0.1376900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(282): nodal depth, y, M, V, p, EI
  0.6909000E+02  0.3771528E+00  0.1381800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(283): nodal depth, y, M, V, p, EI
  0.6933500E+02  0.3738116E+00  0.1386700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(284): nodal depth, y, M, V, p, EI
  0.6958000E+02  0.3704819E+00  0.1391600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(285): nodal depth, y, M, V, p, EI
  0.6982500E+02  0.3671637E+00  0.1396500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(286): nodal depth, y, M, V, p, EI
  0.7007000E+02  0.3638572E+00  0.1401400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(287): nodal depth, y, M, V, p, EI
  0.7031500E+02  0.3605623E+00  0.1406300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(288): nodal depth, y, M, V, p, EI
  0.7056000E+02  0.3572791E+00  0.1411200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(289): nodal depth, y, M, V, p, EI
  0.7080500E+02  0.3540076E+00  0.1416100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(290): nodal depth, y, M, V, p, EI
  0.7105000E+02  0.3507479E+00  0.1421000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(291): nodal depth, y, M, V, p, EI
  0.7129500E+02  0.3475000E+00  0.1425900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(292): nodal depth, y, M, V, p, EI
  0.7154000E+02  0.3442639E+00  0.1430800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(293): nodal depth, y, M, V, p, EI
  0.7178500E+02  0.3410398E+00  0.1435700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(294): nodal depth, y, M, V, p, EI
  0.7203000E+02  0.3378275E+00  0.1440600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(295): nodal depth, y, M, V, p, EI
  0.7227500E+02  0.3346273E+00  0.1445500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(296): nodal depth, y, M, V, p, EI
  0.7252000E+02  0.3314390E+00  0.1450400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(297): nodal depth, y, M, V, p, EI
  0.7276500E+02  0.3282628E+00  0.1455300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(298): nodal depth, y, M, V, p, EI
  0.7301000E+02  0.3250987E+00  0.1460200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(299): nodal depth, y, M, V, p, EI
  0.7325500E+02  0.3219467E+00  0.1465100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(300): nodal depth, y, M, V, p, EI
  0.7350000E+02  0.3188069E+00  0.1470000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(301): nodal depth, y, M, V, p, EI
  0.7374500E+02  0.3156793E+00  0.1474900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(302): nodal depth, y, M, V, p, EI
  0.7399000E+02  0.3125640E+00  0.1479800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(303): nodal depth, y, M, V, p, EI
  0.7423500E+02  0.3094609E+00  0.1484700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(304): nodal depth, y, M, V, p, EI
  0.7448000E+02  0.3063702E+00  0.1489600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(305): nodal depth, y, M, V, p, EI
  0.7472500E+02  0.3032919E+00  0.1494500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(306): nodal depth, y, M, V, p, EI
  0.7497000E+02  0.3002260E+00  0.1499400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(307): nodal depth, y, M, V, p, EI
  0.7521500E+02  0.2971725E+00  0.1504300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(308): nodal depth, y, M, V, p, EI
  0.7546000E+02  0.2941316E+00  0.1509200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(309): nodal depth, y, M, V, p, EI
  0.7570500E+02  0.2911031E+00  0.1514100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(310): nodal depth, y, M, V, p, EI
  0.7595000E+02  0.2880873E+00  0.1519000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(311): nodal depth, y, M, V, p, EI
  0.7619500E+02  0.2850841E+00  0.1523900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(312): nodal depth, y, M, V, p, EI
  0.7644000E+02  0.2820936E+00  0.1528800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(313): nodal depth, y, M, V, p, EI
  0.7668500E+02  0.2791157E+00  0.1533700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(314): nodal depth, y, M, V, p, EI
  0.7693000E+02  0.2761506E+00  0.1538600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(315): nodal depth, y, M, V, p, EI
  0.7717500E+02  0.2731983E+00  0.1543500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(316): nodal depth, y, M, V, p, EI
  0.7742000E+02  0.2702588E+00  0.1548400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(317): nodal depth, y, M, V, p, EI
  0.7766500E+02  0.2673322E+00  0.1553300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(318): nodal depth, y, M, V, p, EI
  0.7791000E+02  0.2644184E+00  0.1558200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(319): nodal depth, y, M, V, p, EI
  0.7815500E+02  0.2615177E+00  0.1563100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(320): nodal depth, y, M, V, p, EI
  0.7840000E+02  0.2586299E+00  0.1568000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(321): nodal depth, y, M, V, p, EI
  0.7864500E+02  0.2557551E+00  0.1572900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(322): nodal depth, y, M, V, p, EI
  0.7889000E+02  0.2528934E+00  0.1577800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(323): nodal depth, y, M, V, p, EI
  0.7913500E+02  0.2500449E+00  0.1582700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(324): nodal depth, y, M, V, p, EI
  0.7938000E+02  0.2472094E+00  0.1587600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(325): nodal depth, y, M, V, p, EI
  0.7962500E+02  0.2443872E+00  0.1592500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(326): nodal depth, y, M, V, p, EI
  0.7987000E+02  0.2415782E+00  0.1597400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(327): nodal depth, y, M, V, p, EI
  0.8011500E+02  0.2387825E+00  0.1602300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(328): nodal depth, y, M, V, p, EI
  0.8036000E+02  0.2360001E+00  0.1607200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(329): nodal depth, y, M, V, p, EI
  0.8060500E+02  0.2332310E+00  0.1612100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(330): nodal depth, y, M, V, p, EI
  0.8085000E+02  0.2304753E+00  0.1617000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(331): nodal depth, y, M, V, p, EI
  0.8109500E+02  0.2277331E+00  0.1621900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(332): nodal depth, y, M, V, p, EI
  0.8134000E+02  0.2250043E+00  0.1626800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(333): nodal depth, y, M, V, p, EI
  0.8158500E+02  0.2222891E+00  0.1631700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(334): nodal depth, y, M, V, p, EI
  0.8183000E+02  0.2195874E+00  0.1636600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(335): nodal depth, y, M, V, p, EI
  0.8207500E+02  0.2168993E+00  0.1641500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(336): nodal depth, y, M, V, p, EI
  0.8232000E+02  0.2142249E+00  0.1646400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(337): nodal depth, y, M, V, p, EI
  0.8256500E+02  0.2115641E+00  0.1651300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(338): nodal depth, y, M, V, p, EI
  0.8281000E+02  0.2089171E+00  0.1656200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(339): nodal depth, y, M, V, p, EI
  0.8305500E+02  0.2062838E+00  0.1661100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(340): nodal depth, y, M, V, p, EI
  0.8330000E+02  0.2036644E+00  0.1666000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(341): nodal depth, y, M, V, p, EI
  0.8354500E+02  0.2010587E+00  0.1670900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(342): nodal depth, y, M, V, p, EI
  0.8379000E+02  0.1984670E+00  0.1675800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(343): nodal depth, y, M, V, p, EI
  0.8403500E+02  0.1958891E+00  0.1680700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(344): nodal depth, y, M, V, p, EI
  0.8428000E+02  0.1933253E+00  0.1685600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(345): nodal depth, y, M, V, p, EI
  0.8452500E+02  0.1907754E+00  0.1690500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(346): nodal depth, y, M, V, p, EI
  0.8477000E+02  0.1882396E+00  0.1695400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(347): nodal depth, y, M, V, p, EI
  0.8501500E+02  0.1857179E+00  0.1700300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(348): nodal depth, y, M, V, p, EI
  0.8526000E+02  0.1832103E+00  0.1705200E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(349): nodal depth, y, M, V, p, EI
  0.8550500E+02  0.1807169E+00  0.1710100E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(350): nodal depth, y, M, V, p, EI
  0.8575000E+02  0.1782377E+00  0.1715000E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(351): nodal depth, y, M, V, p, EI
  0.8599500E+02  0.1757727E+00  0.1719900E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(352): nodal depth, y, M, V, p, EI
  0.8624000E+02  0.1733220E+00  0.1724800E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(353): nodal depth, y, M, V, p, EI
  0.8648500E+02  0.1708857E+00  0.1729700E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(354): nodal depth, y, M, V, p, EI
  0.8673000E+02  0.1684637E+00  0.1734600E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(355): nodal depth, y, M, V, p, EI
  0.8697500E+02  0.1660562E+00  0.1739500E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(356): nodal depth, y, M, V, p, EI
  0.8722000E+02  0.1636631E+00  0.1744400E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(357): nodal depth, y, M, V, p, EI
  0.8746500E+02  0.1612844E+00  0.1749300E+07  0.2000000E+05 -0.0000000E+00  0.7224012E+10 Line 10(358): nodal depth, y, M, V, p, EI
  0.8771000E+02  0.1589204E+00  0.1754200E+07  0.1994920E+05 -0.4146735E+03  0.7224012E+10 Line 10(359): nodal depth, y, M, V, p, EI
  0.8795500E+02  0.1565709E+00  0.1758657E+07  0.1978859E+05 -0.8964407E+03  0.7224012E+10 Line 10(360): nodal depth, y, M, V, p, EI
  0.8820000E+02  0.1542360E+00  0.1762756E+07  0.1951021E+05 -0.1376034E+04  0.7224012E+10 Line 10(361): nodal depth, y, M, V, p, EI
  0.8844500E+02  0.1519157E+00  0.1766468E+07  0.1911460E+05 -0.1853454E+04  0.7224012E+10 Line 10(362): nodal depth, y, M, V, p, EI
  0.8869000E+02  0.1496102E+00  0.1769778E+07  0.1860601E+05 -0.2298277E+04  0.7224012E+10 Line 10(363): nodal depth, y, M, V, p, EI
  0.8893500E+02  0.1473193E+00  0.1772703E+07  0.1800125E+05 -0.2638595E+04  0.7224012E+10 Line 10(364): nodal depth, y, M, V, p, EI
  0.8918000E+02  0.1450432E+00  0.1775275E+07  0.1732061E+05 -0.2917581E+04  0.7224012E+10 Line 10(365): nodal depth, y, M, V, p, EI
  0.8942500E+02  0.1427818E+00  0.1777511E+07  0.1657643E+05 -0.3157373E+04  0.7224012E+10 Line 10(366): nodal depth, y, M, V, p, EI
  0.8967000E+02  0.1405352E+00  0.1779417E+07  0.1577694E+05 -0.3369062E+04  0.7224012E+10 Line 10(367): nodal depth, y, M, V, p, EI
  0.8991500E+02  0.1383034E+00  0.1780997E+07  0.1492824E+05 -0.3559146E+04  0.7224012E+10 Line 10(368): nodal depth, y, M, V, p, EI
  0.9016000E+02  0.1360864E+00  0.1782252E+07  0.1403510E+05 -0.3731822E+04  0.7224012E+10 Line 10(369): nodal depth, y, M, V, p, EI
  0.9040500E+02  0.1338842E+00  0.1783181E+07  0.1310142E+05 -0.3889984E+04  0.7224012E+10 Line 10(370): nodal depth, y, M, V, p, EI
  0.9065000E+02  0.1316968E+00  0.1783785E+07  0.1213052E+05 -0.4035729E+04  0.7224012E+10 Line 10(371): nodal depth, y, M, V, p, EI
  0.9089500E+02  0.1295242E+00  0.1784062E+07  0.1112524E+05 -0.4170634E+04  0.7224012E+10 Line 10(372): nodal depth, y, M, V, p, EI
  0.9114000E+02  0.1273665E+00  0.1784010E+07  0.1008809E+05 -0.4295920E+04  0.7224012E+10 Line 10(373): nodal depth, y, M, V, p, EI
  0.9138500E+02  0.1252235E+00  0.1783628E+07  0.9021304E+04 -0.4412552E+04  0.7224012E+10 Line 10(374): nodal depth, y, M, V, p, EI
  0.9163000E+02  0.1230954E+00  0.1782914E+07  0.7926906E+04 -0.4521313E+04  0.7224012E+10 Line 10(375): nodal depth, y, M, V, p, EI
  0.9187500E+02  0.1209821E+00  0.1781867E+07  0.6806746E+04 -0.4622848E+04  0.7224012E+10 Line 10(376): nodal depth, y, M, V, p, EI
  0.9212000E+02  0.1188836E+00  0.1780485E+07  0.5662530E+04 -0.4717691E+04  0.7224012E+10 Line 10(377): nodal depth, y, M, V, p, EI
  0.9236500E+02  0.1167999E+00  0.1778767E+07  0.4495842E+04 -0.4806295E+04  0.7224012E+10 Line 10(378): nodal depth, y, M, V, p, EI
  0.9261000E+02  0.1147310E+00  0.1776711E+07  0.3308162E+04 -0.4889047E+04  0.7224012E+10 Line 10(379): nodal depth, y, M, V, p, EI
  0.9285500E+02  0.1126769E+00  0.1774315E+07  0.2100885E+04 -0.4966280E+04  0.7224012E+10 Line 10(380): nodal depth, y, M, V, p, EI
  0.9310000E+02  0.1106375E+00  0.1771579E+07  0.8753259E+03 -0.5038282E+04  0.7224012E+10 Line 10(381): nodal depth, y, M, V, p, EI
  0.9334500E+02  0.1086128E+00  0.1768502E+07 -0.3672635E+03 -0.5105305E+04  0.7224012E+10 Line 10(382): nodal depth, y, M, V, p, EI
  0.9359000E+02  0.1066028E+00  0.1765083E+07 -0.1625691E+04 -0.5167573E+04  0.7224012E+10 Line 10(383): nodal depth, y, M, V, p, EI
  0.9383500E+02  0.1046075E+00  0.1761320E+07 -0.2898816E+04 -0.5225283E+04  0.7224012E+10 Line 10(384): nodal depth, y, M, V, p, EI
  0.9408000E+02  0.1026268E+00  0.1757214E+07 -0.4185543E+04 -0.5278609E+04  0.7224012E+10 Line 10(385): nodal depth, y, M, V, p, EI
  0.9432500E+02  0.1006607E+00  0.1752763E+07 -0.5484817E+04 -0.5327709E+04  0.7224012E+10 Line 10(386): nodal depth, y, M, V, p, EI
  0.9457000E+02  0.9870917E-01  0.1747969E+07 -0.6795620E+04 -0.5372723E+04  0.7224012E+10 Line 10(387): nodal depth, y, M, V, p, EI
  0.9481500E+02  0.9677217E-01  0.1742829E+07 -0.8116966E+04 -0.5413778E+04  0.7224012E+10 Line 10(388): nodal depth, y, M, V, p, EI
  0.9506000E+02  0.9484965E-01  0.1737345E+07 -0.9447900E+04 -0.5450990E+04  0.7224012E+10 Line 10(389): nodal depth, y, M, V, p, EI
  0.9530500E+02  0.9294156E-01  0.1731517E+07 -0.1078749E+05 -0.5484462E+04  0.7224012E+10 Line 10(390): nodal depth, y, M, V, p, EI
  0.9555000E+02  0.9104786E-01  0.1725344E+07 -0.1213484E+05 -0.5514289E+04  0.7224012E+10 Line 10(391): nodal depth, y, M, V, p, EI
  0.9579500E+02  0.8916850E-01  0.1718828E+07 -0.1348906E+05 -0.5540556E+04  0.7224012E+10 Line 10(392): nodal depth, y, M, V, p, EI
  0.9604000E+02  0.8730342E-01  0.1711969E+07 -0.1484929E+05 -0.5563342E+04  0.7224012E+10 Line 10(393): nodal depth, y, M, V, p, EI
  0.9628500E+02  0.8545257E-01  0.1704768E+07 -0.1621468E+05 -0.5582719E+04  0.7224012E+10 Line 10(394): nodal depth, y, M, V, p, EI
  0.9653000E+02  0.8361588E-01  0.1697225E+07 -0.1758441E+05 -0.5598751E+04  0.7224012E+10 Line 10(395): nodal depth, y, M, V, p, EI
  0.9677500E+02  0.8179329E-01  0.1689342E+07 -0.1895766E+05 -0.5611498E+04  0.7224012E+10 Line 10(396): nodal depth, y, M, V, p, EI
  0.9702000E+02  0.7998474E-01  0.1681120E+07 -0.2033365E+05 -0.5621015E+04  0.7224012E+10 Line 10(397): nodal depth, y, M, V, p, EI
  0.9726500E+02  0.7819016E-01  0.1672560E+07 -0.2171157E+05 -0.5627351E+04  0.7224012E+10 Line 10(398): nodal depth, y, M, V, p, EI
  0.9751000E+02  0.7640948E-01  0.1663664E+07 -0.2309066E+05 -0.5630549E+04  0.7224012E+10 Line 10(399): nodal depth, y, M, V, p, EI
  0.9775500E+02  0.7464262E-01  0.1654434E+07 -0.2447016E+05 -0.5630652E+04  0.7224012E+10 Line 10(400): nodal depth, y, M, V, p, EI
  0.9800000E+02  0.7288950E-01  0.1644871E+07 -0.2584931E+05 -0.5627694E+04  0.7224012E+10 Line 10(401): nodal depth, y, M, V, p, EI
  0.9824500E+02  0.7115006E-01  0.1634978E+07 -0.2722736E+05 -0.5621709E+04  0.7224012E+10 Line 10(402): nodal depth, y, M, V, p, EI
  0.9849000E+02  0.6942419E-01  0.1624756E+07 -0.2860358E+05 -0.5612726E+04  0.7224012E+10 Line 10(403): nodal depth, y, M, V, p, EI
  0.9873500E+02  0.6771183E-01  0.1614209E+07 -0.2997723E+05 -0.5600769E+04  0.7224012E+10 Line 10(404): nodal depth, y, M, V, p, EI
  0.9898000E+02  0.6601289E-01  0.1603338E+07 -0.3134759E+05 -0.5585860E+04  0.7224012E+10 Line 10(405): nodal depth, y, M, V, p, EI
  0.9922500E+02  0.6432726E-01  0.1592145E+07 -0.3271394E+05 -0.5568017E+04  0.7224012E+10 Line 10(406): nodal depth, y, M, V, p, EI
  0.9947000E+02  0.6265486E-01  0.1580635E+07 -0.3407557E+05 -0.5547256E+04  0.7224012E+10 Line 10(407): nodal depth, y, M, V, p, EI
  0.9971500E+02  0.6099560E-01  0.1568810E+07 -0.3543174E+05 -0.5523587E+04  0.7224012E+10 Line 10(408): nodal depth, y, M, V, p, EI
  0.9996000E+02  0.5934937E-01  0.1556672E+07 -0.3678177E+05 -0.5497018E+04  0.7224012E+10 Line 10(409): nodal depth, y, M, V, p, EI
  0.1002050E+03  0.5771608E-01  0.1544226E+07 -0.3812493E+05 -0.5467555E+04  0.7224012E+10 Line 10(410): nodal depth, y, M, V, p, EI
  0.1004500E+03  0.5609562E-01  0.1531475E+07 -0.3946051E+05 -0.5435198E+04  0.7224012E+10 Line 10(411): nodal depth, y, M, V, p, EI
  0.1006950E+03  0.5448788E-01  0.1518421E+07 -0.4078782E+05 -0.5399944E+04  0.7224012E+10 Line 10(412): nodal depth, y, M, V, p, EI
  0.1009400E+03  0.5289276E-01  0.1505070E+07 -0.4210613E+05 -0.5361788E+04  0.7224012E+10 Line 10(413): nodal depth, y, M, V, p, EI
  0.1011850E+03  0.5131015E-01  0.1491425E+07 -0.4341474E+05 -0.5320718E+04  0.7224012E+10 Line 10(414): nodal depth, y, M, V, p, EI
  0.1014300E+03  0.4973992E-01  0.1477490E+07 -0.4471292E+05 -0.5276721E+04  0.7224012E+10 Line 10(415): nodal depth, y, M, V, p, EI
  0.1016750E+03  0.4818198E-01  0.1463270E+07 -0.4599997E+05 -0.5229777E+04  0.7224012E+10 Line 10(416): nodal depth, y, M, V, p, EI
  0.1019200E+03  0.4663619E-01  0.1448768E+07 -0.4727515E+05 -0.5179864E+04  0.7224012E+10 Line 10(417): nodal depth, y, M, V, p, EI
  0.1021650E+03  0.4510244E-01  0.1433990E+07 -0.4853774E+05 -0.5126953E+04  0.7224012E+10 Line 10(418): nodal depth, y, M, V, p, EI
  0.1024100E+03  0.4358061E-01  0.1418941E+07 -0.4978699E+05 -0.5071011E+04  0.7224012E+10 Line 10(419): nodal depth, y, M, V, p, EI
  0.1026550E+03  0.4207057E-01  0.1403625E+07 -0.5102216E+05 -0.5011999E+04  0.7224012E+10 Line 10(420): nodal depth, y, M, V, p, EI
  0.1029000E+03  0.4057218E-01  0.1388048E+07 -0.5224249E+05 -0.4949870E+04  0.7224012E+10 Line 10(421): nodal depth, y, M, V, p, EI
  0.1031450E+03  0.3908534E-01  0.1372216E+07 -0.5344720E+05 -0.4884574E+04  0.7224012E+10 Line 10(422): nodal depth, y, M, V, p, EI
  0.1033900E+03  0.3760989E-01  0.1356133E+07 -0.5463553E+05 -0.4816050E+04  0.7224012E+10 Line 10(423): nodal depth, y, M, V, p, EI
  0.1036350E+03  0.3614571E-01  0.1339806E+07 -0.5580667E+05 -0.4744230E+04  0.7224012E+10 Line 10(424): nodal depth, y, M, V, p, EI
  0.1038800E+03  0.3469267E-01  0.1323242E+07 -0.5695979E+05 -0.4669037E+04  0.7224012E+10 Line 10(425): nodal depth, y, M, V, p, EI
  0.1041250E+03  0.3325062E-01  0.1306446E+07 -0.5809407E+05 -0.4590384E+04  0.7224012E+10 Line 10(426): nodal depth, y, M, V, p, EI
  0.1043700E+03  0.3181943E-01  0.1289424E+07 -0.5920864E+05 -0.4508171E+04  0.7224012E+10 Line 10(427): nodal depth, y, M, V, p, EI
  0.1046150E+03  0.3039895E-01  0.1272185E+07 -0.6030262E+05 -0.4422288E+04  0.7224012E+10 Line 10(428): nodal depth, y, M, V, p, EI
  0.1048600E+03  0.2898904E-01  0.1254735E+07 -0.6137510E+05 -0.4332606E+04  0.7224012E+10 Line 10(429): nodal depth, y, M, V, p, EI
  0.1051050E+03  0.2758955E-01  0.1237082E+07 -0.6242512E+05 -0.4238982E+04  0.7224012E+10 Line 10(430): nodal depth, y, M, V, p, EI
  0.1053500E+03  0.2620035E-01  0.1219233E+07 -0.6345170E+05 -0.4141251E+04  0.7224012E+10 Line 10(431): nodal depth, y, M, V, p, EI
  0.1055950E+03  0.2482127E-01  0.1201197E+07 -0.6445381E+05 -0.4039228E+04  0.7224012E+10 Line 10(432): nodal depth, y, M, V, p, EI
  0.1058400E+03  0.2345218E-01  0.1182982E+07 -0.6543037E+05 -0.3932697E+04  0.7224012E+10 Line 10(433): nodal depth, y, M, V, p, EI
  0.1060850E+03  0.2209292E-01  0.1164597E+07 -0.6638024E+05 -0.3821414E+04  0.7224012E+10 Line 10(434): nodal depth, y, M, V, p, EI
  0.1063300E+03  0.2074333E-01  0.1146051E+07 -0.6730224E+05 -0.3705094E+04  0.7224012E+10 Line 10(435): nodal depth, y, M, V, p, EI
  0.1065750E+03  0.1940326E-01  0.1127355E+07 -0.6819508E+05 -0.3583406E+04  0.7224012E+10 Line 10(436): nodal depth, y, M, V, p, EI
  0.1068200E+03  0.1807257E-01  0.1108518E+07 -0.6905741E+05 -0.3455965E+04  0.7224012E+10 Line 10(437): nodal depth, y, M, V, p, EI
  0.1070650E+03  0.1675108E-01  0.1089551E+07 -0.6988775E+05 -0.3322314E+04  0.7224012E+10 Line 10(438): nodal depth, y, M, V, p, EI
  0.1073100E+03  0.1543865E-01  0.1070466E+07 -0.7068451E+05 -0.3181909E+04  0.7224012E+10 Line 10(439): nodal depth, y, M, V, p, EI
  0.1075550E+03  0.1413511E-01  0.1051275E+07 -0.7144597E+05 -0.3034093E+04  0.7224012E+10 Line 10(440): nodal depth, y, M, V, p, EI
  0.1078000E+03  0.1284030E-01  0.1031991E+07 -0.7217021E+05 -0.2878062E+04  0.7224012E+10 Line 10(441): nodal depth, y, M, V, p, EI
  0.1080450E+03  0.1155408E-01  0.1012629E+07 -0.7285509E+05 -0.2712821E+04  0.7224012E+10 Line 10(442): nodal depth, y, M, V, p, EI
  0.1082900E+03  0.1027626E-01  0.9932027E+06 -0.7349821E+05 -0.2537103E+04  0.7224012E+10 Line 10(443): nodal depth, y, M, V, p, EI
  0.1085350E+03  0.9006700E-02  0.9737299E+06 -0.7409679E+05 -0.2349266E+04  0.7224012E+10 Line 10(444): nodal depth, y, M, V, p, EI
  0.1087800E+03  0.7745229E-02  0.9542289E+06 -0.7464760E+05 -0.2147115E+04  0.7224012E+10 Line 10(445): nodal depth, y, M, V, p, EI
  0.1090250E+03  0.6491686E-02  0.9347204E+06 -0.7514675E+05 -0.1927595E+04  0.7224012E+10 Line 10(446): nodal depth, y, M, V, p, EI
  0.1092700E+03  0.5245911E-02  0.9152283E+06 -0.7558944E+05 -0.1686240E+04  0.7224012E+10 Line 10(447): nodal depth, y, M, V, p, EI
  0.1095150E+03  0.4007740E-02  0.8957812E+06 -0.7596947E+05 -0.1416040E+04  0.7224012E+10 Line 10(448): nodal depth, y, M, V, p, EI
  0.1097600E+03  0.2777012E-02  0.8764144E+06 -0.7627827E+05 -0.1104785E+04  0.7224012E+10 Line 10(449): nodal depth, y, M, V, p, EI
  0.1100050E+03  0.1553566E-02  0.8571766E+06 -0.7650269E+05 -0.7271744E+03  0.7224012E+10 Line 10(450): nodal depth, y, M, V, p, EI
  0.1102500E+03  0.3372431E-03  0.8381484E+06 -0.7661720E+05 -0.2076315E+03  0.7224012E+10 Line 10(451): nodal depth, y, M, V, p, EI
  0.1104950E+03 -0.8721158E-03  0.8191813E+06 -0.7658543E+05  0.4669896E+03  0.7224012E+10 Line 10(452): nodal depth, y, M, V, p, EI
  0.1107400E+03 -0.2074668E-02  0.8000450E+06 -0.7641659E+05  0.9113243E+03  0.7224012E+10 Line 10(453): nodal depth, y, M, V, p, EI
  0.1109850E+03 -0.3270573E-02  0.7807407E+06 -0.7615013E+05  0.1263855E+04  0.7224012E+10 Line 10(454): nodal depth, y, M, V, p, EI
  0.1112300E+03 -0.4459990E-02  0.7613294E+06 -0.7580331E+05  0.1567324E+04  0.7224012E+10 Line 10(455): nodal depth, y, M, V, p, EI
  0.1114750E+03 -0.5643082E-02  0.7418527E+06 -0.7538602E+05  0.1839136E+04  0.7224012E+10 Line 10(456): nodal depth, y, M, V, p, EI
  0.1117200E+03 -0.6820009E-02  0.7223423E+06 -0.7490489E+05  0.2088405E+04  0.7224012E+10 Line 10(457): nodal depth, y, M, V, p, EI
  0.1119650E+03 -0.7990934E-02  0.7028246E+06 -0.7436479E+05  0.2320604E+04  0.7224012E+10 Line 10(458): nodal depth, y, M, V, p, EI
  0.1122100E+03 -0.9156020E-02  0.6833226E+06 -0.7376945E+05  0.2539317E+04  0.7224012E+10 Line 10(459): nodal depth, y, M, V, p, EI
  0.1124550E+03 -0.1031543E-01  0.6638565E+06 -0.7312187E+05  0.2747043E+04  0.7224012E+10 Line 10(460): nodal depth, y, M, V, p, EI
  0.1127000E+03 -0.1146932E-01  0.6444447E+06 -0.7242452E+05  0.2945598E+04  0.7224012E+10 Line 10(461): nodal depth, y, M, V, p, EI
  0.1129450E+03 -0.1261786E-01  0.6251042E+06 -0.7167948E+05  0.3136357E+04  0.7224012E+10 Line 10(462): nodal depth, y, M, V, p, EI
  0.1131900E+03 -0.1376120E-01  0.6058508E+06 -0.7088853E+05  0.3320382E+04  0.7224012E+10 Line 10(463): nodal depth, y, M, V, p, EI
  0.1134350E+03 -0.1489951E-01  0.5866993E+06 -0.7005322E+05  0.3498518E+04  0.7224012E+10 Line 10(464): nodal depth, y, M, V, p, EI
  0.1136800E+03 -0.1603294E-01  0.5676636E+06 -0.6917490E+05  0.3671448E+04  0.7224012E+10 Line 10(465): nodal depth, y, M, V, p, EI
  0.1139250E+03 -0.1716166E-01  0.5487574E+06 -0.6825478E+05  0.3839732E+04  0.7224012E+10 Line 10(466): nodal depth, y, M, V, p, EI
  0.1141700E+03 -0.1828582E-01  0.5299932E+06 -0.6729394E+05  0.4003838E+04  0.7224012E+10 Line 10(467): nodal depth, y, M, V, p, EI
  0.1144150E+03 -0.1940557E-01  0.5113835E+06 -0.6629336E+05  0.4164157E+04  0.7224012E+10 Line 10(468): nodal depth, y, M, V, p, EI
  0.1146600E+03 -0.2052107E-01  0.4929401E+06 -0.6525393E+05  0.4321026E+04  0.7224012E+10 Line 10(469): nodal depth, y, M, V, p, EI
  0.1149050E+03 -0.2163248E-01  0.4746745E+06 -0.6417645E+05  0.4474731E+04  0.7224012E+10 Line 10(470): nodal depth, y, M, V, p, EI
  0.1151500E+03 -0.2273995E-01  0.4565978E+06 -0.6306166E+05  0.4625521E+04  0.7224012E+10 Line 10(471): nodal depth, y, M, V, p, EI
  0.1153950E+03 -0.2384362E-01  0.4387209E+06 -0.6191027E+05  0.4773613E+04  0.7224012E+10 Line 10(472): nodal depth, y, M, V, p, EI
  0.1156400E+03 -0.2494364E-01  0.4210543E+06 -0.6072290E+05  0.4919198E+04  0.7224012E+10 Line 10(473): nodal depth, y, M, V, p, EI
  0.1158850E+03 -0.2604017E-01  0.4036084E+06 -0.5950015E+05  0.5062444E+04  0.7224012E+10 Line 10(474): nodal depth, y, M, V, p, EI
  0.1161300E+03 -0.2713334E-01  0.3863931E+06 -0.5824257E+05  0.5203499E+04  0.7224012E+10 Line 10(475): nodal depth, y, M, V, p, EI
  0.1163750E+03 -0.2822330E-01  0.3694183E+06 -0.5695069E+05  0.5342497E+04  0.7224012E+10 Line 10(476): nodal depth, y, M, V, p, EI
  0.1166200E+03 -0.2931020E-01  0.3526937E+06 -0.5562499E+05  0.5479556E+04  0.7224012E+10 Line 10(477): nodal depth, y, M, V, p, EI
  0.1168650E+03 -0.3039416E-01  0.3362288E+06 -0.5426593E+05  0.5614783E+04  0.7224012E+10 Line 10(478): nodal depth, y, M, V, p, EI
  0.1171100E+03 -0.3147533E-01  0.3200329E+06 -0.5287395E+05  0.5748275E+04  0.7224012E+10 Line 10(479): nodal depth, y, M, V, p, EI
  0.1173550E+03 -0.3255384E-01  0.3041150E+06 -0.5144948E+05  0.5880119E+04  0.7224012E+10 Line 10(480): nodal depth, y, M, V, p, EI
  0.1176000E+03 -0.3362982E-01  0.2884842E+06 -0.4999289E+05  0.6010394E+04  0.7224012E+10 Line 10(481): nodal depth, y, M, V, p, EI
  0.1178450E+03 -0.3470341E-01  0.2731494E+06 -0.4850457E+05  0.6139172E+04  0.7224012E+10 Line 10(482): nodal depth, y, M, V, p, EI
  0.1180900E+03 -0.3577472E-01  0.2581193E+06 -0.4698487E+05  0.6266518E+04  0.7224012E+10 Line 10(483): nodal depth, y, M, V, p, EI
  0.1183350E+03 -0.3684389E-01  0.2434025E+06 -0.4543414E+05  0.6392493E+04  0.7224012E+10 Line 10(484): nodal depth, y, M, V, p, EI
  0.1185800E+03 -0.3791104E-01  0.2290074E+06 -0.4385271E+05  0.6517151E+04  0.7224012E+10 Line 10(485): nodal depth, y, M, V, p, EI
  0.1188250E+03 -0.3897629E-01  0.2149425E+06 -0.4224089E+05  0.6640543E+04  0.7224012E+10 Line 10(486): nodal depth, y, M, V, p, EI
  0.1190700E+03 -0.4003975E-01  0.2012160E+06 -0.4059899E+05  0.6762714E+04  0.7224012E+10 Line 10(487): nodal depth, y, M, V, p, EI
  0.1193150E+03 -0.4110153E-01  0.1878362E+06 -0.3892731E+05  0.6883708E+04  0.7224012E+10 Line 10(488): nodal depth, y, M, V, p, EI
  0.1195600E+03 -0.4216176E-01  0.1748109E+06 -0.3722612E+05  0.7003563E+04  0.7224012E+10 Line 10(489): nodal depth, y, M, V, p, EI
  0.1198050E+03 -0.4322054E-01  0.1621484E+06 -0.3549570E+05  0.7122315E+04  0.7224012E+10 Line 10(490): nodal depth, y, M, V, p, EI
  0.1200500E+03 -0.4427796E-01  0.1498564E+06 -0.3373631E+05  0.7239998E+04  0.7224012E+10 Line 10(491): nodal depth, y, M, V, p, EI
  0.1202950E+03 -0.4533415E-01  0.1379428E+06 -0.3194822E+05  0.7356642E+04  0.7224012E+10 Line 10(492): nodal depth, y, M, V, p, EI
  0.1205400E+03 -0.4638918E-01  0.1264153E+06 -0.3013168E+05  0.7472275E+04  0.7224012E+10 Line 10(493): nodal depth, y, M, V, p, EI
  0.1207850E+03 -0.4744317E-01  0.1152815E+06 -0.2828693E+05  0.7586924E+04  0.7224012E+10 Line 10(494): nodal depth, y, M, V, p, EI
  0.1210300E+03 -0.4849619E-01  0.1045491E+06 -0.2641421E+05  0.7700613E+04  0.7224012E+10 Line 10(495): nodal depth, y, M, V, p, EI
  0.1212750E+03 -0.4954835E-01  0.9422554E+05 -0.2451374E+05  0.7813363E+04  0.7224012E+10 Line 10(496): nodal depth, y, M, V, p, EI
  0.1215200E+03 -0.5059973E-01  0.8431829E+05 -0.2258577E+05  0.7925194E+04  0.7224012E+10 Line 10(497): nodal depth, y, M, V, p, EI
  0.1217650E+03 -0.5165040E-01  0.7483470E+05 -0.2063051E+05  0.8036127E+04  0.7224012E+10 Line 10(498): nodal depth, y, M, V, p, EI
  0.1220100E+03 -0.5270046E-01  0.6578208E+05 -0.1864818E+05  0.8146177E+04  0.7224012E+10 Line 10(499): nodal depth, y, M, V, p, EI
  0.1222550E+03 -0.5374997E-01  0.5716769E+05 -0.1663899E+05  0.8255362E+04  0.7224012E+10 Line 10(500): nodal depth, y, M, V, p, EI
  0.1225000E+03 -0.5479900E-01  0.4899869E+05 -0.1460315E+05  0.8363694E+04  0.0000000E+00 Line 10(501): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.5000000E+04  0.3013628E+00  0.4430420E+06 -0.1773796E+05 -0.4114985E-02     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  0.1000000E+05  0.6663694E+00  0.8887654E+06 -0.3672052E+05 -0.8805348E-02     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  0.2000000E+05  0.1625350E+01  0.1784062E+07 -0.7661720E+05 -0.2026880E-01     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
    3  501    8    1                                                            Line 17: PISA reactions: No. loads, No. nodes, No. curves, base 1 = yes
    1   17    0    1  0.9250000E+02  0.7701750E+02  0.9634475E+00  0.7748450E+01  0.1887884E+02  0.7777778E-02  0.5000000E+03  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 1
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.5990250E-03  0.1975083E+03                                                  Line 19(2): argument, reaction
  0.1198050E-02  0.3252737E+03                                                  Line 19(3): argument, reaction
  0.2995125E-02  0.5955955E+03                                                  Line 19(4): argument, reaction
  0.5990250E-02  0.9128872E+03                                                  Line 19(5): argument, reaction
  0.1198050E-01  0.1374322E+04                                                  Line 19(6): argument, reaction
  0.2995125E-01  0.2317274E+04                                                  Line 19(7): argument, reaction
  0.5990250E-01  0.3404168E+04                                                  Line 19(8): argument, reaction
  0.1198050E+00  0.4943398E+04                                                  Line 19(9): argument, reaction
  0.1797075E+00  0.6088521E+04                                                  Line 19(10): argument, reaction
  0.2396100E+00  0.7000242E+04                                                  Line 19(11): argument, reaction
  0.2995125E+00  0.7739818E+04                                                  Line 19(12): argument, reaction
  0.3594150E+00  0.8336364E+04                                                  Line 19(13): argument, reaction
  0.4193175E+00  0.8803903E+04                                                  Line 19(14): argument, reaction
  0.4792200E+00  0.9147108E+04                                                  Line 19(15): argument, reaction
  0.5391225E+00  0.9362903E+04                                                  Line 19(16): argument, reaction
  0.5990250E+00  0.9439421E+04                                                  Line 19(17): argument, reaction
    2   17    0    1  0.9250000E+02  0.1492458E-01  0.0000000E+00  0.1700000E+02  0.2537179E+00  0.7777778E-03  0.9439421E+05  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 2
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.1160801E-07  0.2394950E+02                                                  Line 19(2): argument, reaction
  0.2321601E-07  0.4789900E+02                                                  Line 19(3): argument, reaction
  0.5804003E-07  0.1197475E+03                                                  Line 19(4): argument, reaction
  0.1160801E-06  0.2394950E+03                                                  Line 19(5): argument, reaction
  0.2321601E-06  0.4789900E+03                                                  Line 19(6): argument, reaction
  0.5804003E-06  0.1197475E+04                                                  Line 19(7): argument, reaction
  0.1160801E-05  0.2394950E+04                                                  Line 19(8): argument, reaction
  0.2321601E-05  0.4789900E+04                                                  Line 19(9): argument, reaction
  0.3482402E-05  0.7184849E+04                                                  Line 19(10): argument, reaction
  0.4643203E-05  0.9579799E+04                                                  Line 19(11): argument, reaction
  0.5804003E-05  0.1197475E+05                                                  Line 19(12): argument, reaction
  0.6964804E-05  0.1436970E+05                                                  Line 19(13): argument, reaction
  0.8125605E-05  0.1676465E+05                                                  Line 19(14): argument, reaction
  0.9286405E-05  0.1915960E+05                                                  Line 19(15): argument, reaction
  0.1044721E-04  0.2155455E+05                                                  Line 19(16): argument, reaction
  0.1160801E-04  0.2394950E+05                                                  Line 19(17): argument, reaction
    1   17    0    1  0.1050000E+03  0.7701750E+02  0.9634475E+00  0.6601200E+01  0.1661545E+02  0.1750000E-01  0.1750000E+04  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 3
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.1347806E-02  0.5941882E+03                                                  Line 19(2): argument, reaction
  0.2695613E-02  0.9808076E+03                                                  Line 19(3): argument, reaction
  0.6739031E-02  0.1800715E+04                                                  Line 19(4): argument, reaction
  0.1347806E-01  0.2764944E+04                                                  Line 19(5): argument, reaction
  0.2695613E-01  0.4169686E+04                                                  Line 19(6): argument, reaction
  0.6739031E-01  0.7047602E+04                                                  Line 19(7): argument, reaction
  0.1347806E+00  0.1037537E+05                                                  Line 19(8): argument, reaction
  0.2695613E+00  0.1510587E+05                                                  Line 19(9): argument, reaction
  0.4043419E+00  0.1863883E+05                                                  Line 19(10): argument, reaction
  0.5391225E+00  0.2146095E+05                                                  Line 19(11): argument, reaction
  0.6739031E+00  0.2375740E+05                                                  Line 19(12): argument, reaction
  0.8086838E+00  0.2561566E+05                                                  Line 19(13): argument, reaction
  0.9434644E+00  0.2707710E+05                                                  Line 19(14): argument, reaction
  0.1078245E+01  0.2815413E+05                                                  Line 19(15): argument, reaction
  0.1213026E+01  0.2883449E+05                                                  Line 19(16): argument, reaction
  0.1347806E+01  0.2907704E+05                                                  Line 19(17): argument, reaction
    2   17    0    1  0.1050000E+03  0.1392721E-01  0.0000000E+00  0.1700000E+02  0.2367625E+00  0.1750000E-02  0.2907704E+06  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 4
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.2437261E-07  0.6884352E+02                                                  Line 19(2): argument, reaction
  0.4874522E-07  0.1376870E+03                                                  Line 19(3): argument, reaction
  0.1218631E-06  0.3442176E+03                                                  Line 19(4): argument, reaction
  0.2437261E-06  0.6884352E+03                                                  Line 19(5): argument, reaction
  0.4874522E-06  0.1376870E+04                                                  Line 19(6): argument, reaction
  0.1218631E-05  0.3442176E+04                                                  Line 19(7): argument, reaction
  0.2437261E-05  0.6884352E+04                                                  Line 19(8): argument, reaction
  0.4874522E-05  0.1376870E+05                                                  Line 19(9): argument, reaction
  0.7311783E-05  0.2065306E+05                                                  Line 19(10): argument, reaction
  0.9749044E-05  0.2753741E+05                                                  Line 19(11): argument, reaction
  0.1218631E-04  0.3442176E+05                                                  Line 19(12): argument, reaction
  0.1462357E-04  0.4130611E+05                                                  Line 19(13): argument, reaction
  0.1706083E-04  0.4819046E+05                                                  Line 19(14): argument, reaction
  0.1949809E-04  0.5507482E+05                                                  Line 19(15): argument, reaction
  0.2193535E-04  0.6195917E+05                                                  Line 19(16): argument, reaction
  0.2437261E-04  0.6884352E+05                                                  Line 19(17): argument, reaction
    1   17    0    1  0.1175000E+03  0.7701750E+02  0.9634475E+00  0.5453950E+01  0.1435206E+02  0.2210526E-01  0.3000000E+04  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 5
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.1702492E-02  0.8517328E+03                                                  Line 19(2): argument, reaction
  0.3404984E-02  0.1410379E+04                                                  Line 19(3): argument, reaction
  0.8512461E-02  0.2598961E+04                                                  Line 19(4): argument, reaction
  0.1702492E-01  0.4000500E+04                                                  Line 19(5): argument, reaction
  0.3404984E-01  0.6047289E+04                                                  Line 19(6): argument, reaction
  0.8512461E-01  0.1025512E+05                                                  Line 19(7): argument, reaction
  0.1702492E+00  0.1514170E+05                                                  Line 19(8): argument, reaction
  0.3404984E+00  0.2212359E+05                                                  Line 19(9): argument, reaction
  0.5107476E+00  0.2736534E+05                                                  Line 19(10): argument, reaction
  0.6809968E+00  0.3157103E+05                                                  Line 19(11): argument, reaction
  0.8512461E+00  0.3500781E+05                                                  Line 19(12): argument, reaction
  0.1021495E+01  0.3780089E+05                                                  Line 19(13): argument, reaction
  0.1191744E+01  0.4000788E+05                                                  Line 19(14): argument, reaction
  0.1361994E+01  0.4164310E+05                                                  Line 19(15): argument, reaction
  0.1532243E+01  0.4268277E+05                                                  Line 19(16): argument, reaction
  0.1702492E+01  0.4305617E+05                                                  Line 19(17): argument, reaction
    2   17    0    1  0.1175000E+03  0.1292983E-01  0.0000000E+00  0.1700000E+02  0.2198071E+00  0.2210526E-02  0.4305617E+06  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 6
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.2858173E-07  0.9464054E+02                                                  Line 19(2): argument, reaction
  0.5716347E-07  0.1892811E+03                                                  Line 19(3): argument, reaction
  0.1429087E-06  0.4732027E+03                                                  Line 19(4): argument, reaction
  0.2858173E-06  0.9464054E+03                                                  Line 19(5): argument, reaction
  0.5716347E-06  0.1892811E+04                                                  Line 19(6): argument, reaction
  0.1429087E-05  0.4732027E+04                                                  Line 19(7): argument, reaction
  0.2858173E-05  0.9464054E+04                                                  Line 19(8): argument, reaction
  0.5716347E-05  0.1892811E+05                                                  Line 19(9): argument, reaction
  0.8574520E-05  0.2839216E+05                                                  Line 19(10): argument, reaction
  0.1143269E-04  0.3785622E+05                                                  Line 19(11): argument, reaction
  0.1429087E-04  0.4732027E+05                                                  Line 19(12): argument, reaction
  0.1714904E-04  0.5678432E+05                                                  Line 19(13): argument, reaction
  0.2000721E-04  0.6624838E+05                                                  Line 19(14): argument, reaction
  0.2286539E-04  0.7571243E+05                                                  Line 19(15): argument, reaction
  0.2572356E-04  0.8517649E+05                                                  Line 19(16): argument, reaction
  0.2858173E-04  0.9464054E+05                                                  Line 19(17): argument, reaction
    3   17    0    1  0.1225000E+03  0.1428275E+01  0.5314277E+00  0.3109871E+01  0.4172250E+00  0.2333333E-01  0.3500000E+05  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 7
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.3332642E-04  0.1539374E+03                                                  Line 19(2): argument, reaction
  0.6665283E-04  0.3048938E+03                                                  Line 19(3): argument, reaction
  0.1666321E-03  0.7408193E+03                                                  Line 19(4): argument, reaction
  0.3332642E-03  0.1415919E+04                                                  Line 19(5): argument, reaction
  0.6665283E-03  0.2604003E+04                                                  Line 19(6): argument, reaction
  0.1666321E-02  0.5269357E+04                                                  Line 19(7): argument, reaction
  0.3332642E-02  0.8045580E+04                                                  Line 19(8): argument, reaction
  0.6665283E-02  0.1096088E+05                                                  Line 19(9): argument, reaction
  0.9997925E-02  0.1244557E+05                                                  Line 19(10): argument, reaction
  0.1333057E-01  0.1330884E+05                                                  Line 19(11): argument, reaction
  0.1666321E-01  0.1384318E+05                                                  Line 19(12): argument, reaction
  0.1999585E-01  0.1418166E+05                                                  Line 19(13): argument, reaction
  0.2332849E-01  0.1439384E+05                                                  Line 19(14): argument, reaction
  0.2666113E-01  0.1451975E+05                                                  Line 19(15): argument, reaction
  0.2999378E-01  0.1458407E+05                                                  Line 19(16): argument, reaction
  0.3332642E-01  0.1460287E+05                                                  Line 19(17): argument, reaction
    4   17    0    1  0.1225000E+03  0.4489000E+02  0.6739500E+00  0.3515000E+00  0.2106637E+00  0.2333333E-02  0.3500000E+06  Line 18: PISA curve, reaction, points, fault, layer, depth, x_u, n, k, y_u, scales, curve 8
  0.0000000E+00  0.0000000E+00                                                  Line 19(1): argument, reaction
  0.1047433E-03  0.4840766E+04                                                  Line 19(2): argument, reaction
  0.2094867E-03  0.8712840E+04                                                  Line 19(3): argument, reaction
  0.5237167E-03  0.1722267E+05                                                  Line 19(4): argument, reaction
  0.1047433E-02  0.2641711E+05                                                  Line 19(5): argument, reaction
  0.2094867E-02  0.3734722E+05                                                  Line 19(6): argument, reaction
  0.5237167E-02  0.5210335E+05                                                  Line 19(7): argument, reaction
  0.1047433E-01  0.6142758E+05                                                  Line 19(8): argument, reaction
  0.2094867E-01  0.6806315E+05                                                  Line 19(9): argument, reaction
  0.3142300E-01  0.7066158E+05                                                  Line 19(10): argument, reaction
  0.4189733E-01  0.7198584E+05                                                  Line 19(11): argument, reaction
  0.5237167E-01  0.7274274E+05                                                  Line 19(12): argument, reaction
  0.6284600E-01  0.7319739E+05                                                  Line 19(13): argument, reaction
  0.7332033E-01  0.7347187E+05                                                  Line 19(14): argument, reaction
  0.8379467E-01  0.7363028E+05                                                  Line 19(15): argument, reaction
  0.9426900E-01  0.7370951E+05                                                  Line 19(16): argument, reaction
  0.1047433E+00  0.7373231E+05                                                  Line 19(17): argument, reaction
    1 -0.7454692E+04 -0.7160674E+04  0.2571797E+07  0.4339062E+08 -0.1650281E-03  0.1460287E+05  0.7373231E+05  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case 1
    1    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    2    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    3    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    4    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    5    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    6    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    7    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    8    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    9    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   10    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   11    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   12    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   13    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   14    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   15    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   16    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   17    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   18    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   19    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   20    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   21    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   22    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   23    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   24    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   25    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   26    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   27    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   28    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   29    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   30    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   31    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   32    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   33    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   34    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   35    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   36    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   37    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   38    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   39    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   40    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   41    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   42    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   43    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   44    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   45    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   46    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   47    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   48    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   49    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   50    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   51    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   52    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   53    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   54    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   55    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   56    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   57    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   58    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   59    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   60    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   61    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   62    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   63    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   64    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   65    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   66    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   67    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   68    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   69    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   70    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   71    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   72    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   73    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   74    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   75    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   76    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   77    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   78    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   79    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   80    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   81    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   82    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   83    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   84    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   85    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   86    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   87    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   88    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   89    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   90    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   91    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   92    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   93    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   94    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   95    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   96    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   97    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   98    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   99    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  100    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  101    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  102    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  103    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  104    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  105    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  106    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  107    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  108    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  109    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  110    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  111    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  112    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  113    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  114    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  115    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  116    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  117    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  118    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  119    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  120    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  121    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  122    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  123    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  124    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  125    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  126    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  127    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  128    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  129    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  130    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  131    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  132    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  133    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  134    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  135    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  136    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  137    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  138    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  139    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  140    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  141    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  142    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  143    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  144    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  145    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  146    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  147    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  148    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  149    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  150    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  151    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  152    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  153    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  154    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  155    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  156    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  157    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  158    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  159    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  160    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  161    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  162    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  163    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  164    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  165    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  166    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  167    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  168    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  169    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  170    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  171    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  172    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  173    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  174    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  175    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  176    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  177    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  178    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  179    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  180    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  181    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  182    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  183    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  184    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  185    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  186    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  187    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  188    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  189    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  190    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  191    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  192    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  193    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  194    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  195    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  196    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  197    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  198    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  199    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  200    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  201    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  202    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  203    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  204    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  205    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  206    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  207    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  208    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  209    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  210    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  211    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  212    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  213    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  214    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  215    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  216    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  217    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  218    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  219    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  220    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  221    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  222    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  223    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  224    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  225    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  226    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  227    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  228    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  229    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  230    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  231    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  232    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  233    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  234    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  235    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  236    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  237    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  238    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  239    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  240    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  241    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  242    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  243    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  244    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  245    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  246    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  247    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  248    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  249    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  250    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  251    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  252    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  253    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  254    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  255    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  256    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  257    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  258    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  259    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  260    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  261    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  262    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  263    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  264    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  265    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  266    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  267    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  268    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  269    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  270    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  271    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  272    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  273    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  274    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  275    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  276    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  277    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  278    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  279    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  280    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  281    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  282    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  283    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  284    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  285    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  286    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  287    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  288    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  289    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  290    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  291    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  292    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  293    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  294    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  295    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  296    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  297    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  298    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  299    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  300    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  301    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  302    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  303    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  304    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  305    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  306    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  307    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  308    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  309    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  310    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  311    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  312    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  313    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  314    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  315    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  316    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  317    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  318    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  319    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  320    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  321    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  322    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  323    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  324    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  325    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  326    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  327    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  328    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  329    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  330    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  331    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  332    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  333    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  334    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  335    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  336    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  337    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  338    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  339    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  340    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  341    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  342    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  343    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  344    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  345    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  346    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  347    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  348    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  349    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  350    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  351    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  352    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  353    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  354    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  355    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  356    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  357    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  358    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  359    1 -0.5858581E+03  0.4053732E+06  0.4146697E+03  0.5858709E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  360    1 -0.1367087E+04  0.9515619E+06  0.8964325E+03  0.1367117E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  361    1 -0.1700552E+04  0.1195706E+07  0.1376022E+04  0.1700590E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  362    1 -0.1949293E+04  0.1384977E+07  0.1853437E+04  0.1949336E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  363    1 -0.2153081E+04  0.1546097E+07  0.2328678E+04  0.2153129E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  364    1 -0.2326768E+04  0.1688912E+07  0.2801746E+04  0.2326820E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  365    1 -0.2478126E+04  0.1818514E+07  0.3272640E+04  0.2478182E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  366    1 -0.2611884E+04  0.1937967E+07  0.3741360E+04  0.2611945E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  367    1 -0.2731191E+04  0.2049286E+07  0.4207907E+04  0.2731254E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  368    1 -0.2838274E+04  0.2153879E+07  0.4672279E+04  0.2838340E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  369    1 -0.2934783E+04  0.2252775E+07  0.5134478E+04  0.2934852E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  370    1 -0.3021983E+04  0.2346751E+07  0.5594503E+04  0.3022055E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  371    1 -0.3100873E+04  0.2436411E+07  0.6052355E+04  0.3100947E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  372    1 -0.3172255E+04  0.2522232E+07  0.6508033E+04  0.3172332E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  373    1 -0.3236791E+04  0.2604597E+07  0.6961536E+04  0.3236870E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  374    1 -0.3295032E+04  0.2683820E+07  0.7412867E+04  0.3295113E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  375    1 -0.3347445E+04  0.2760161E+07  0.7862023E+04  0.3347528E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  376    1 -0.3394431E+04  0.2833835E+07  0.8309005E+04  0.3394516E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  377    1 -0.3436336E+04  0.2905023E+07  0.8753814E+04  0.3436423E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  378    1 -0.3473464E+04  0.2973877E+07  0.9196449E+04  0.3473552E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  379    1 -0.3506083E+04  0.3040526E+07  0.9636911E+04  0.3506173E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  380    1 -0.3534431E+04  0.3105080E+07  0.1007520E+05  0.3534522E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  381    1 -0.3558721E+04  0.3167631E+07  0.1051131E+05  0.3558814E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  382    1 -0.3579145E+04  0.3228258E+07  0.1094525E+05  0.3579240E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  383    1 -0.3595879E+04  0.3287026E+07  0.1137702E+05  0.3595975E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  384    1 -0.3609080E+04  0.3343991E+07  0.1180661E+05  0.3609177E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  385    1 -0.3618894E+04  0.3399197E+07  0.1223403E+05  0.3618992E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  386    1 -0.3625455E+04  0.3452682E+07  0.1265927E+05  0.3625555E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  387    1 -0.3628887E+04  0.3504474E+07  0.1308235E+05  0.3628988E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  388    1 -0.3629305E+04  0.3554596E+07  0.1350324E+05  0.3629406E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  389    1 -0.3626814E+04  0.3603061E+07  0.1392197E+05  0.3626917E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  390    1 -0.3621516E+04  0.3649879E+07  0.1433852E+05  0.3621620E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  391    1 -0.3613504E+04  0.3695053E+07  0.1475289E+05  0.3613608E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  392    1 -0.3602865E+04  0.3738581E+07  0.1516510E+05  0.3602969E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  393    1 -0.3589681E+04  0.3780455E+07  0.1557512E+05  0.3589786E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  394    1 -0.3574031E+04  0.3820661E+07  0.1598298E+05  0.3574137E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  395    1 -0.3555989E+04  0.3859183E+07  0.1638866E+05  0.3556095E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  396    1 -0.3535623E+04  0.3895997E+07  0.1679217E+05  0.3535730E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  397    1 -0.3513001E+04  0.3931075E+07  0.1719350E+05  0.3513107E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  398    1 -0.3488184E+04  0.3964385E+07  0.1759266E+05  0.3488291E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  399    1 -0.3461232E+04  0.3995889E+07  0.1798965E+05  0.3461339E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  400    1 -0.3432202E+04  0.4025545E+07  0.1838446E+05  0.3432310E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  401    1 -0.3401148E+04  0.4053304E+07  0.1877710E+05  0.3401256E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  402    1 -0.3368122E+04  0.4079115E+07  0.1916756E+05  0.3368229E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  403    1 -0.3333171E+04  0.4102918E+07  0.1955585E+05  0.3333278E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  404    1 -0.3296342E+04  0.4124650E+07  0.1994197E+05  0.3296450E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  405    1 -0.3257681E+04  0.4144243E+07  0.2032591E+05  0.3257788E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  406    1 -0.3217227E+04  0.4161619E+07  0.2070768E+05  0.3217335E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  407    1 -0.3175022E+04  0.4176699E+07  0.2108728E+05  0.3175129E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  408    1 -0.3131103E+04  0.4189393E+07  0.2146470E+05  0.3131210E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  409    1 -0.3085506E+04  0.4199608E+07  0.2183995E+05  0.3085612E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  410    1 -0.3038263E+04  0.4207241E+07  0.2221302E+05  0.3038369E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  411    1 -0.2989407E+04  0.4212183E+07  0.2258393E+05  0.2989513E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  412    1 -0.2938967E+04  0.4214317E+07  0.2295265E+05  0.2939073E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  413    1 -0.2886971E+04  0.4213518E+07  0.2331921E+05  0.2887075E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  414    1 -0.2833442E+04  0.4209650E+07  0.2368359E+05  0.2833547E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  415    1 -0.2778405E+04  0.4202570E+07  0.2404579E+05  0.2778509E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  416    1 -0.2721880E+04  0.4192124E+07  0.2440582E+05  0.2721983E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  417    1 -0.2663885E+04  0.4178147E+07  0.2476368E+05  0.2663988E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  418    1 -0.2604437E+04  0.4160463E+07  0.2511937E+05  0.2604539E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  419    1 -0.2543548E+04  0.4138884E+07  0.2547288E+05  0.2543649E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  420    1 -0.2481230E+04  0.4113208E+07  0.2582421E+05  0.2481330E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  421    1 -0.2417490E+04  0.4083220E+07  0.2617338E+05  0.2417590E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  422    1 -0.2352333E+04  0.4048688E+07  0.2652037E+05  0.2352432E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  423    1 -0.2285760E+04  0.4009367E+07  0.2686518E+05  0.2285858E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  424    1 -0.2217769E+04  0.3964989E+07  0.2720783E+05  0.2217867E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  425    1 -0.2148355E+04  0.3915271E+07  0.2754829E+05  0.2148451E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  426    1 -0.2077506E+04  0.3859908E+07  0.2788659E+05  0.2077603E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  427    1 -0.2005209E+04  0.3798569E+07  0.2822271E+05  0.2005305E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  428    1 -0.1931443E+04  0.3730900E+07  0.2855666E+05  0.1931538E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  429    1 -0.1856183E+04  0.3656520E+07  0.2888843E+05  0.1856278E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  430    1 -0.1779396E+04  0.3575014E+07  0.2921803E+05  0.1779490E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  431    1 -0.1701044E+04  0.3485934E+07  0.2954545E+05  0.1701137E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  432    1 -0.1621077E+04  0.3388792E+07  0.2987071E+05  0.1621170E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  433    1 -0.1539440E+04  0.3283058E+07  0.3019378E+05  0.1539533E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  434    1 -0.1456065E+04  0.3168149E+07  0.3051469E+05  0.1456157E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  435    1 -0.1370870E+04  0.3043428E+07  0.3083342E+05  0.1370962E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  436    1 -0.1283761E+04  0.2908191E+07  0.3114998E+05  0.1283853E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  437    1 -0.1194624E+04  0.2761656E+07  0.3146436E+05  0.1194717E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  438    1 -0.1103326E+04  0.2602952E+07  0.3177657E+05  0.1103419E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  439    1 -0.1009708E+04  0.2431101E+07  0.3208660E+05  0.1009801E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  440    1 -0.9135780E+03  0.2244994E+07  0.3239447E+05  0.9136718E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  441    1 -0.8147078E+03  0.2043365E+07  0.3270015E+05  0.8148025E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  442    1 -0.7128191E+03  0.1824750E+07  0.3300367E+05  0.7129151E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  443    1 -0.6075712E+03  0.1587438E+07  0.3330501E+05  0.6076687E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  444    1 -0.4985410E+03  0.1329395E+07  0.3360418E+05  0.4986405E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  445    1 -0.3851949E+03  0.1048161E+07  0.3390117E+05  0.3852968E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  446    1 -0.2668465E+03  0.7406960E+06  0.3419599E+05  0.2669513E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  447    1 -0.1425908E+03  0.4031427E+06  0.3448863E+05  0.1426991E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  448    1 -0.7209970E+02  0.2088701E+06  0.3477910E+05  0.7215563E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  449    1 -0.1211903E+03  0.3604794E+06  0.3506740E+05  0.1211372E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  450    1 -0.2345982E+03  0.7108060E+06  0.3535353E+05  0.2344918E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  451    1 -0.3456242E+03  0.1068051E+07  0.3563748E+05  0.3455202E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  452    1 -0.4491251E+03  0.1416163E+07  0.3591925E+05  0.4490228E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  453    1 -0.5462619E+03  0.1757780E+07  0.3619886E+05  0.5461606E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  454    1 -0.6379146E+03  0.2094864E+07  0.3647629E+05  0.6378138E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  455    1 -0.7247701E+03  0.2428915E+07  0.3675154E+05  0.7246694E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  456    1 -0.8073771E+03  0.2761096E+07  0.3702462E+05  0.8072761E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  457    1 -0.8861830E+03  0.3092323E+07  0.3729553E+05  0.8860813E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  458    1 -0.9615582E+03  0.3423321E+07  0.3756426E+05  0.9614553E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  459    1 -0.1033814E+04  0.3754663E+07  0.3783082E+05  0.1033710E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  460    1 -0.1103216E+04  0.4086802E+07  0.3809521E+05  0.1103110E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  461    1 -0.1169991E+04  0.4420088E+07  0.3835742E+05  0.1169883E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  462    1 -0.1234339E+04  0.4754785E+07  0.3861746E+05  0.1234228E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  463    1 -0.1296433E+04  0.5091080E+07  0.3887533E+05  0.1296319E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  464    1 -0.1356426E+04  0.5429095E+07  0.3913102E+05  0.1356310E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  465    1 -0.1414456E+04  0.5768892E+07  0.3938454E+05  0.1414337E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  466    1 -0.1470645E+04  0.6110478E+07  0.3963588E+05  0.1470522E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  467    1 -0.1525104E+04  0.6453809E+07  0.3988505E+05  0.1524977E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  468    1 -0.1577932E+04  0.6798793E+07  0.4013205E+05  0.1577802E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  469    1 -0.1629222E+04  0.7145296E+07  0.4037687E+05  0.1629088E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  470    1 -0.1679057E+04  0.7493138E+07  0.4061952E+05  0.1678919E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  471    1 -0.1727515E+04  0.7842102E+07  0.4085999E+05  0.1727372E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  472    1 -0.1774665E+04  0.8191932E+07  0.4109830E+05  0.1774518E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  473    1 -0.1820574E+04  0.8542336E+07  0.4133442E+05  0.1820422E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  474    1 -0.1865304E+04  0.8892989E+07  0.4156838E+05  0.1865147E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  475    1 -0.1908911E+04  0.9243534E+07  0.4180016E+05  0.1908750E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  476    1 -0.1951450E+04  0.9593585E+07  0.4202976E+05  0.1951284E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  477    1 -0.1992970E+04  0.9942729E+07  0.4225720E+05  0.1992799E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  478    1 -0.2033519E+04  0.1029053E+08  0.4248246E+05  0.2033342E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  479    1 -0.2073141E+04  0.1063653E+08  0.4270554E+05  0.2072959E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  480    1 -0.2111878E+04  0.1098025E+08  0.4292645E+05  0.2111692E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  481    1 -0.2149771E+04  0.1132120E+08  0.4314519E+05  0.2149580E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  482    1 -0.2186857E+04  0.1165887E+08  0.4336175E+05  0.2186661E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  483    1 -0.2223172E+04  0.1199277E+08  0.4357614E+05  0.2222971E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  484    1 -0.2258751E+04  0.1232237E+08  0.4378836E+05  0.2258545E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  485    1 -0.2293625E+04  0.1264716E+08  0.4399840E+05  0.2293414E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  486    1 -0.2327825E+04  0.1296663E+08  0.4420627E+05  0.2327611E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  487    1 -0.2361382E+04  0.1328027E+08  0.4441197E+05  0.2361164E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  488    1 -0.2394324E+04  0.1358761E+08  0.4461549E+05  0.2394101E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  489    1 -0.2426677E+04  0.1388816E+08  0.4481683E+05  0.2426450E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  490    1 -0.2458467E+04  0.1418147E+08  0.4501601E+05  0.2458237E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  491    1 -0.2489719E+04  0.1446711E+08  0.4521301E+05  0.2489486E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  492    1 -0.2520456E+04  0.1474467E+08  0.4540783E+05  0.2520220E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  493    1 -0.2550702E+04  0.1501378E+08  0.4560049E+05  0.2550463E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  494    1 -0.2580476E+04  0.1527411E+08  0.4579097E+05  0.2580235E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  495    1 -0.2609800E+04  0.1552534E+08  0.4597927E+05  0.2609558E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  496    1 -0.2638694E+04  0.1576720E+08  0.4616540E+05  0.2638450E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  497    1 -0.2667176E+04  0.1599948E+08  0.4634936E+05  0.2666931E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  498    1 -0.2695264E+04  0.1622197E+08  0.4653114E+05  0.2695018E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  499    1 -0.2722975E+04  0.1643453E+08  0.4671075E+05  0.2722729E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  500    1 -0.2750326E+04  0.1663707E+08  0.4688819E+05  0.2750080E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  501    1 -0.2763913E+04  0.1673582E+08  0.4706345E+05  0.2763667E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    2 -0.1285870E+05 -0.2305895E+05  0.1129458E+07  0.2784461E+08 -0.8281299E-03  0.1460287E+05  0.7373231E+05  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case 2
    1    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    2    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    3    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    4    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    5    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    6    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    7    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    8    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    9    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   10    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   11    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   12    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   13    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   14    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   15    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   16    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   17    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   18    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   19    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   20    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   21    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   22    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   23    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   24    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   25    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   26    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   27    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   28    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   29    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   30    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   31    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   32    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   33    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   34    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   35    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   36    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   37    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   38    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   39    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   40    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   41    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   42    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   43    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   44    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   45    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   46    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   47    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   48    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   49    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   50    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   51    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   52    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   53    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   54    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   55    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   56    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   57    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   58    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   59    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   60    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   61    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   62    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   63    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   64    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   65    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   66    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   67    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   68    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   69    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   70    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   71    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   72    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   73    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   74    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   75    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   76    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   77    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   78    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   79    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   80    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   81    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   82    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   83    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   84    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   85    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   86    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   87    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   88    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   89    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   90    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   91    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   92    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   93    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   94    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   95    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   96    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   97    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   98    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   99    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  100    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  101    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  102    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  103    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  104    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  105    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  106    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  107    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  108    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  109    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  110    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  111    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  112    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  113    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  114    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  115    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  116    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  117    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  118    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  119    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  120    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  121    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  122    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  123    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  124    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  125    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  126    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  127    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  128    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  129    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  130    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  131    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  132    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  133    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  134    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  135    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  136    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  137    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  138    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  139    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  140    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  141    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  142    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  143    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  144    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  145    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  146    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  147    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  148    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  149    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  150    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  151    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  152    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  153    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  154    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  155    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  156    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  157    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  158    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  159    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  160    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  161    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  162    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  163    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  164    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  165    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  166    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  167    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  168    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  169    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  170    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  171    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  172    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  173    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  174    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  175    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  176    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  177    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  178    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  179    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  180    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  181    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  182    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  183    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  184    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  185    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  186    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  187    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  188    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  189    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  190    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  191    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  192    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  193    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  194    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  195    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  196    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  197    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  198    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  199    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  200    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  201    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  202    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  203    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  204    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  205    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  206    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  207    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  208    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  209    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  210    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  211    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  212    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  213    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  214    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  215    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  216    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  217    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  218    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  219    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  220    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  221    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  222    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  223    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  224    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  225    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  226    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  227    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  228    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  229    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  230    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  231    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  232    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  233    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  234    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  235    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  236    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  237    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  238    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  239    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  240    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  241    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  242    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  243    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  244    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  245    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  246    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  247    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  248    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  249    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  250    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  251    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  252    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  253    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  254    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  255    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  256    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  257    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  258    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  259    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  260    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  261    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  262    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  263    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  264    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  265    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  266    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  267    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  268    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  269    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  270    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  271    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  272    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  273    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  274    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  275    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  276    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  277    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  278    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  279    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  280    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  281    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  282    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  283    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  284    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  285    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  286    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  287    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  288    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  289    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  290    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  291    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  292    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  293    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  294    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  295    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  296    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  297    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  298    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  299    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  300    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  301    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  302    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  303    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  304    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  305    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  306    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  307    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  308    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  309    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  310    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  311    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  312    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  313    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  314    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  315    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  316    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  317    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  318    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  319    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  320    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  321    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  322    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  323    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  324    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  325    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  326    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  327    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  328    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  329    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  330    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  331    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  332    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  333    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  334    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  335    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  336    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  337    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  338    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  339    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  340    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  341    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  342    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  343    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  344    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  345    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  346    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  347    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  348    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  349    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  350    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  351    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  352    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  353    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  354    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  355    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  356    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  357    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  358    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  359    1 -0.8171717E+03  0.2357787E+06  0.4146697E+03  0.8171772E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  360    1 -0.2073421E+04  0.6013900E+06  0.8964325E+03  0.2073435E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  361    1 -0.2792694E+04  0.8166905E+06  0.1376022E+04  0.2792713E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  362    1 -0.3287731E+04  0.9697909E+06  0.1853437E+04  0.3287753E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  363    1 -0.3680849E+04  0.1095346E+07  0.2328678E+04  0.3680873E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  364    1 -0.4012692E+04  0.1204796E+07  0.2801746E+04  0.4012719E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  365    1 -0.4301465E+04  0.1303210E+07  0.3272640E+04  0.4301493E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  366    1 -0.4557404E+04  0.1393413E+07  0.3741360E+04  0.4557434E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  367    1 -0.4786993E+04  0.1477175E+07  0.4207907E+04  0.4787024E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  368    1 -0.4994667E+04  0.1555693E+07  0.4672279E+04  0.4994699E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  369    1 -0.5183621E+04  0.1629823E+07  0.5134478E+04  0.5183654E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  370    1 -0.5356258E+04  0.1700199E+07  0.5594503E+04  0.5356292E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  371    1 -0.5514438E+04  0.1767304E+07  0.6052355E+04  0.5514473E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  372    1 -0.5659639E+04  0.1831518E+07  0.6508033E+04  0.5659674E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  373    1 -0.5793060E+04  0.1893144E+07  0.6961536E+04  0.5793096E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  374    1 -0.5915692E+04  0.1952427E+07  0.7412867E+04  0.5915729E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  375    1 -0.6028365E+04  0.2009569E+07  0.7862023E+04  0.6028401E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  376    1 -0.6131783E+04  0.2064737E+07  0.8309005E+04  0.6131820E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  377    1 -0.6226552E+04  0.2118070E+07  0.8753814E+04  0.6226589E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  378    1 -0.6313197E+04  0.2169687E+07  0.9196449E+04  0.6313234E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  379    1 -0.6392178E+04  0.2219686E+07  0.9636911E+04  0.6392215E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  380    1 -0.6463901E+04  0.2268153E+07  0.1007520E+05  0.6463937E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  381    1 -0.6528725E+04  0.2315159E+07  0.1051131E+05  0.6528761E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  382    1 -0.6586973E+04  0.2360765E+07  0.1094525E+05  0.6587009E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  383    1 -0.6638937E+04  0.2405024E+07  0.1137702E+05  0.6638972E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  384    1 -0.6684877E+04  0.2447978E+07  0.1180661E+05  0.6684912E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  385    1 -0.6725034E+04  0.2489665E+07  0.1223403E+05  0.6725068E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  386    1 -0.6759626E+04  0.2530116E+07  0.1265927E+05  0.6759659E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  387    1 -0.6788851E+04  0.2569354E+07  0.1308235E+05  0.6788884E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  388    1 -0.6812895E+04  0.2607401E+07  0.1350324E+05  0.6812927E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  389    1 -0.6831928E+04  0.2644270E+07  0.1392197E+05  0.6831959E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  390    1 -0.6846108E+04  0.2679974E+07  0.1433852E+05  0.6846138E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  391    1 -0.6855580E+04  0.2714520E+07  0.1475289E+05  0.6855609E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  392    1 -0.6860481E+04  0.2747910E+07  0.1516510E+05  0.6860509E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  393    1 -0.6860939E+04  0.2780145E+07  0.1557512E+05  0.6860965E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  394    1 -0.6857072E+04  0.2811221E+07  0.1598298E+05  0.6857097E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  395    1 -0.6848992E+04  0.2841131E+07  0.1638866E+05  0.6849016E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  396    1 -0.6836804E+04  0.2869867E+07  0.1679217E+05  0.6836826E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  397    1 -0.6820605E+04  0.2897415E+07  0.1719350E+05  0.6820626E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  398    1 -0.6800488E+04  0.2923760E+07  0.1759266E+05  0.6800508E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  399    1 -0.6776540E+04  0.2948883E+07  0.1798965E+05  0.6776557E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  400    1 -0.6748841E+04  0.2972762E+07  0.1838446E+05  0.6748857E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  401    1 -0.6717469E+04  0.2995374E+07  0.1877710E+05  0.6717483E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  402    1 -0.6682495E+04  0.3016690E+07  0.1916756E+05  0.6682507E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  403    1 -0.6643987E+04  0.3036682E+07  0.1955585E+05  0.6643997E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  404    1 -0.6602007E+04  0.3055314E+07  0.1994197E+05  0.6602015E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  405    1 -0.6556614E+04  0.3072552E+07  0.2032591E+05  0.6556620E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  406    1 -0.6507863E+04  0.3088356E+07  0.2070768E+05  0.6507867E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  407    1 -0.6455805E+04  0.3102683E+07  0.2108728E+05  0.6455807E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  408    1 -0.6400487E+04  0.3115486E+07  0.2146470E+05  0.6400486E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  409    1 -0.6341951E+04  0.3126717E+07  0.2183995E+05  0.6341948E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  410    1 -0.6280237E+04  0.3136322E+07  0.2221302E+05  0.6280231E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  411    1 -0.6215379E+04  0.3144245E+07  0.2258393E+05  0.6215370E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  412    1 -0.6147408E+04  0.3150424E+07  0.2295265E+05  0.6147397E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  413    1 -0.6076352E+04  0.3154795E+07  0.2331921E+05  0.6076339E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  414    1 -0.6002233E+04  0.3157289E+07  0.2368359E+05  0.6002217E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  415    1 -0.5925069E+04  0.3157832E+07  0.2404579E+05  0.5925050E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  416    1 -0.5844875E+04  0.3156346E+07  0.2440582E+05  0.5844853E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  417    1 -0.5761659E+04  0.3152746E+07  0.2476368E+05  0.5761634E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  418    1 -0.5675425E+04  0.3146944E+07  0.2511937E+05  0.5675397E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  419    1 -0.5586172E+04  0.3138846E+07  0.2547288E+05  0.5586140E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  420    1 -0.5493893E+04  0.3128349E+07  0.2582421E+05  0.5493858E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  421    1 -0.5398575E+04  0.3115347E+07  0.2617338E+05  0.5398537E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  422    1 -0.5300199E+04  0.3099725E+07  0.2652037E+05  0.5300158E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  423    1 -0.5198738E+04  0.3081360E+07  0.2686518E+05  0.5198693E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  424    1 -0.5094157E+04  0.3060121E+07  0.2720783E+05  0.5094109E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  425    1 -0.4986414E+04  0.3035868E+07  0.2754829E+05  0.4986363E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  426    1 -0.4875457E+04  0.3008452E+07  0.2788659E+05  0.4875401E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  427    1 -0.4761221E+04  0.2977710E+07  0.2822271E+05  0.4761162E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  428    1 -0.4643634E+04  0.2943469E+07  0.2855666E+05  0.4643571E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  429    1 -0.4522607E+04  0.2905542E+07  0.2888843E+05  0.4522540E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  430    1 -0.4398037E+04  0.2863727E+07  0.2921803E+05  0.4397966E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  431    1 -0.4269806E+04  0.2817802E+07  0.2954545E+05  0.4269731E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  432    1 -0.4137774E+04  0.2767528E+07  0.2987071E+05  0.4137694E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  433    1 -0.4001779E+04  0.2712643E+07  0.3019378E+05  0.4001695E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  434    1 -0.3861633E+04  0.2652857E+07  0.3051469E+05  0.3861545E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  435    1 -0.3717118E+04  0.2587851E+07  0.3083342E+05  0.3717025E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  436    1 -0.3567977E+04  0.2517268E+07  0.3114998E+05  0.3567879E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  437    1 -0.3413910E+04  0.2440710E+07  0.3146436E+05  0.3413807E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  438    1 -0.3254563E+04  0.2357726E+07  0.3177657E+05  0.3254455E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  439    1 -0.3089516E+04  0.2267801E+07  0.3208660E+05  0.3089402E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  440    1 -0.2918266E+04  0.2170340E+07  0.3239447E+05  0.2918147E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  441    1 -0.2740206E+04  0.2064651E+07  0.3270015E+05  0.2740081E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  442    1 -0.2554593E+04  0.1949911E+07  0.3300367E+05  0.2554462E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  443    1 -0.2360508E+04  0.1825132E+07  0.3330501E+05  0.2360370E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  444    1 -0.2156788E+04  0.1689097E+07  0.3360418E+05  0.2156643E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  445    1 -0.1941936E+04  0.1540277E+07  0.3390117E+05  0.1941783E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  446    1 -0.1713967E+04  0.1376690E+07  0.3419599E+05  0.1713806E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  447    1 -0.1470163E+04  0.1195677E+07  0.3448863E+05  0.1469992E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  448    1 -0.1206620E+04  0.9934873E+06  0.3477910E+05  0.1206437E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  449    1 -0.9173620E+03  0.7644843E+06  0.3506740E+05  0.9171653E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  450    1 -0.5923323E+03  0.4993288E+06  0.3535353E+05  0.5921181E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  451    1 -0.3177292E+03  0.2710751E+06  0.3563748E+05  0.3176178E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  452    1 -0.3003754E+03  0.2603098E+06  0.3591925E+05  0.3004896E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  453    1 -0.5566474E+03  0.4882530E+06  0.3619886E+05  0.5568648E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  454    1 -0.8781419E+03  0.7787228E+06  0.3647629E+05  0.8783428E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  455    1 -0.1161492E+04  0.1041709E+07  0.3675154E+05  0.1161680E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  456    1 -0.1417901E+04  0.1286152E+07  0.3702462E+05  0.1418079E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  457    1 -0.1653896E+04  0.1517165E+07  0.3729553E+05  0.1654065E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  458    1 -0.1873692E+04  0.1737985E+07  0.3756426E+05  0.1873853E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  459    1 -0.2080206E+04  0.1950802E+07  0.3783082E+05  0.2080361E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  460    1 -0.2275559E+04  0.2157163E+07  0.3809521E+05  0.2275708E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  461    1 -0.2461349E+04  0.2358200E+07  0.3835742E+05  0.2461492E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  462    1 -0.2638818E+04  0.2554760E+07  0.3861746E+05  0.2638956E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  463    1 -0.2808955E+04  0.2747486E+07  0.3887533E+05  0.2809087E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  464    1 -0.2972559E+04  0.2936874E+07  0.3913102E+05  0.2972688E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  465    1 -0.3130293E+04  0.3123308E+07  0.3938454E+05  0.3130417E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  466    1 -0.3282710E+04  0.3307086E+07  0.3963588E+05  0.3282829E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  467    1 -0.3430276E+04  0.3488438E+07  0.3988505E+05  0.3430391E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  468    1 -0.3573393E+04  0.3667541E+07  0.4013205E+05  0.3573504E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  469    1 -0.3712407E+04  0.3844528E+07  0.4037687E+05  0.3712515E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  470    1 -0.3847621E+04  0.4019497E+07  0.4061952E+05  0.3847724E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  471    1 -0.3979298E+04  0.4192518E+07  0.4085999E+05  0.3979398E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  472    1 -0.4107674E+04  0.4363635E+07  0.4109830E+05  0.4107770E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  473    1 -0.4232956E+04  0.4532873E+07  0.4133442E+05  0.4233048E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  474    1 -0.4355332E+04  0.4700241E+07  0.4156838E+05  0.4355421E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  475    1 -0.4474968E+04  0.4865734E+07  0.4180016E+05  0.4475054E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  476    1 -0.4592017E+04  0.5029334E+07  0.4202976E+05  0.4592099E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  477    1 -0.4706616E+04  0.5191016E+07  0.4225720E+05  0.4706694E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  478    1 -0.4818889E+04  0.5350745E+07  0.4248246E+05  0.4818965E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  479    1 -0.4928952E+04  0.5508482E+07  0.4270554E+05  0.4929025E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  480    1 -0.5036909E+04  0.5664181E+07  0.4292645E+05  0.5036979E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  481    1 -0.5142857E+04  0.5817795E+07  0.4314519E+05  0.5142924E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  482    1 -0.5246885E+04  0.5969273E+07  0.4336175E+05  0.5246948E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  483    1 -0.5349074E+04  0.6118562E+07  0.4357614E+05  0.5349135E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  484    1 -0.5449502E+04  0.6265609E+07  0.4378836E+05  0.5449560E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  485    1 -0.5548239E+04  0.6410362E+07  0.4399840E+05  0.5548294E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  486    1 -0.5645350E+04  0.6552770E+07  0.4420627E+05  0.5645403E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  487    1 -0.5740898E+04  0.6692781E+07  0.4441197E+05  0.5740948E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  488    1 -0.5834939E+04  0.6830349E+07  0.4461549E+05  0.5834987E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  489    1 -0.5927527E+04  0.6965427E+07  0.4481683E+05  0.5927573E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  490    1 -0.6018713E+04  0.7097974E+07  0.4501601E+05  0.6018757E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  491    1 -0.6108542E+04  0.7227952E+07  0.4521301E+05  0.6108584E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  492    1 -0.6197059E+04  0.7355327E+07  0.4540783E+05  0.6197099E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  493    1 -0.6284306E+04  0.7480067E+07  0.4560049E+05  0.6284344E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  494    1 -0.6370320E+04  0.7602149E+07  0.4579097E+05  0.6370356E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  495    1 -0.6455138E+04  0.7721551E+07  0.4597927E+05  0.6455173E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  496    1 -0.6538794E+04  0.7838258E+07  0.4616540E+05  0.6538828E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  497    1 -0.6621320E+04  0.7952260E+07  0.4634936E+05  0.6621353E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  498    1 -0.6702746E+04  0.8063551E+07  0.4653114E+05  0.6702778E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  499    1 -0.6783101E+04  0.8172132E+07  0.4671075E+05  0.6783132E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  500    1 -0.6862410E+04  0.8278010E+07  0.4688819E+05  0.6862440E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  501    1 -0.6901806E+04  0.8330274E+07  0.4706345E+05  0.6901836E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    3 -0.1460315E+05 -0.4899869E+05  0.2664858E+06  0.1144580E+08 -0.4280932E-02  0.1460287E+05  0.7373231E+05  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case 3
    1    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    2    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    3    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    4    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    5    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    6    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    7    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    8    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    9    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   10    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   11    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   12    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   13    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   14    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   15    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   16    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   17    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   18    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   19    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   20    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   21    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   22    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   23    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   24    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   25    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   26    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   27    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   28    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   29    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   30    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   31    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   32    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   33    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   34    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   35    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   36    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   37    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   38    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   39    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   40    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   41    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   42    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   43    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   44    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   45    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   46    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   47    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   48    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   49    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   50    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   51    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   52    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   53    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   54    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   55    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   56    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   57    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   58    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   59    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   60    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   61    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   62    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   63    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   64    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   65    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   66    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   67    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   68    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   69    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   70    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   71    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   72    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   73    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   74    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   75    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   76    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   77    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   78    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   79    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   80    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   81    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   82    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   83    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   84    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   85    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   86    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   87    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   88    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   89    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   90    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   91    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   92    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   93    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   94    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   95    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   96    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   97    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   98    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   99    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  100    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  101    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  102    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  103    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  104    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  105    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  106    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  107    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  108    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  109    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  110    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  111    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  112    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  113    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  114    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  115    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  116    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  117    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  118    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  119    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  120    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  121    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  122    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  123    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  124    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  125    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  126    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  127    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  128    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  129    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  130    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  131    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  132    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  133    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  134    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  135    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  136    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  137    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  138    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  139    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  140    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  141    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  142    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  143    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  144    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  145    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  146    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  147    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  148    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  149    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  150    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  151    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  152    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  153    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  154    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  155    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  156    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  157    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  158    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  159    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  160    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  161    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  162    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  163    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  164    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  165    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  166    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  167    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  168    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  169    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  170    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  171    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  172    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  173    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  174    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  175    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  176    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  177    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  178    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  179    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  180    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  181    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  182    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  183    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  184    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  185    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  186    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  187    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  188    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  189    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  190    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  191    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  192    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  193    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  194    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  195    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  196    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  197    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  198    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  199    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  200    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  201    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  202    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  203    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  204    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  205    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  206    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  207    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  208    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  209    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  210    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  211    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  212    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  213    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  214    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  215    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  216    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  217    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  218    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  219    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  220    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  221    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  222    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  223    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  224    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  225    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  226    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  227    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  228    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  229    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  230    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  231    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  232    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  233    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  234    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  235    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  236    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  237    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  238    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  239    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  240    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  241    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  242    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  243    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  244    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  245    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  246    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  247    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  248    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  249    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  250    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  251    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  252    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  253    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  254    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  255    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  256    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  257    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  258    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  259    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  260    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  261    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  262    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  263    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  264    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  265    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  266    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  267    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  268    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  269    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  270    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  271    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  272    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  273    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  274    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  275    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  276    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  277    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  278    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  279    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  280    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  281    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  282    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  283    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  284    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  285    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  286    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  287    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  288    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  289    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  290    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  291    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  292    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  293    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  294    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  295    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  296    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  297    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  298    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  299    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  300    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  301    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  302    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  303    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  304    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  305    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  306    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  307    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  308    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  309    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  310    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  311    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  312    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  313    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  314    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  315    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  316    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  317    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  318    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  319    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  320    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  321    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  322    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  323    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  324    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  325    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  326    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  327    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  328    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  329    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  330    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  331    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  332    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  333    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  334    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  335    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  336    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  337    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  338    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  339    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  340    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  341    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  342    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  343    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  344    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  345    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  346    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  347    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  348    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  349    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  350    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  351    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  352    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  353    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  354    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  355    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  356    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  357    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  358    0  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  359    1 -0.8523833E+03  0.8888447E+05  0.4146697E+03  0.8523848E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  360    1 -0.2327880E+04  0.2437086E+06  0.8964325E+03  0.2327884E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  361    1 -0.3569690E+04  0.3759554E+06  0.1376022E+04  0.3569696E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  362    1 -0.4782974E+04  0.5068541E+06  0.1853437E+04  0.4782982E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  363    1 -0.5881940E+04  0.6272214E+06  0.2328678E+04  0.5881950E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  364    1 -0.6782267E+04  0.7278268E+06  0.2801746E+04  0.6782279E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  365    1 -0.7508284E+04  0.8109362E+06  0.3272640E+04  0.7508296E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  366    1 -0.8124195E+04  0.8831798E+06  0.3741360E+04  0.8124208E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  367    1 -0.8663148E+04  0.9479667E+06  0.4207907E+04  0.8663162E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  368    1 -0.9143626E+04  0.1007183E+07  0.4672279E+04  0.9143640E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  369    1 -0.9577274E+04  0.1062007E+07  0.5134478E+04  0.9577289E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  370    1 -0.9972021E+04  0.1113233E+07  0.5594503E+04  0.9972036E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  371    1 -0.1033356E+05  0.1161428E+07  0.6052355E+04  0.1033358E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  372    1 -0.1066616E+05  0.1207011E+07  0.6508033E+04  0.1066618E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  373    1 -0.1097312E+05  0.1250301E+07  0.6961536E+04  0.1097313E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  374    1 -0.1125704E+05  0.1291548E+07  0.7412867E+04  0.1125705E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  375    1 -0.1152003E+05  0.1330952E+07  0.7862023E+04  0.1152004E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  376    1 -0.1176383E+05  0.1368673E+07  0.8309005E+04  0.1176384E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  377    1 -0.1198988E+05  0.1404843E+07  0.8753814E+04  0.1198990E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  378    1 -0.1219943E+05  0.1439572E+07  0.9196449E+04  0.1219944E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  379    1 -0.1239351E+05  0.1472949E+07  0.9636911E+04  0.1239353E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  380    1 -0.1257304E+05  0.1505053E+07  0.1007520E+05  0.1257305E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  381    1 -0.1273880E+05  0.1535947E+07  0.1051131E+05  0.1273881E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  382    1 -0.1289149E+05  0.1565687E+07  0.1094525E+05  0.1289150E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  383    1 -0.1303172E+05  0.1594317E+07  0.1137702E+05  0.1303173E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  384    1 -0.1316004E+05  0.1621879E+07  0.1180661E+05  0.1316005E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  385    1 -0.1327693E+05  0.1648404E+07  0.1223403E+05  0.1327694E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  386    1 -0.1338284E+05  0.1673920E+07  0.1265927E+05  0.1338286E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  387    1 -0.1347817E+05  0.1698452E+07  0.1308235E+05  0.1347818E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  388    1 -0.1356327E+05  0.1722019E+07  0.1350324E+05  0.1356328E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  389    1 -0.1363847E+05  0.1744636E+07  0.1392197E+05  0.1363848E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  390    1 -0.1370407E+05  0.1766316E+07  0.1433852E+05  0.1370408E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  391    1 -0.1376035E+05  0.1787069E+07  0.1475289E+05  0.1376036E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  392    1 -0.1380755E+05  0.1806902E+07  0.1516510E+05  0.1380756E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  393    1 -0.1384591E+05  0.1825820E+07  0.1557512E+05  0.1384591E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  394    1 -0.1387563E+05  0.1843825E+07  0.1598298E+05  0.1387564E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  395    1 -0.1389692E+05  0.1860917E+07  0.1638866E+05  0.1389693E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  396    1 -0.1390996E+05  0.1877096E+07  0.1679217E+05  0.1390997E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  397    1 -0.1391491E+05  0.1892357E+07  0.1719350E+05  0.1391492E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  398    1 -0.1391193E+05  0.1906696E+07  0.1759266E+05  0.1391193E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  399    1 -0.1390116E+05  0.1920105E+07  0.1798965E+05  0.1390116E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  400    1 -0.1388273E+05  0.1932577E+07  0.1838446E+05  0.1388273E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  401    1 -0.1385676E+05  0.1944101E+07  0.1877710E+05  0.1385676E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  402    1 -0.1382336E+05  0.1954666E+07  0.1916756E+05  0.1382336E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  403    1 -0.1378264E+05  0.1964258E+07  0.1955585E+05  0.1378264E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  404    1 -0.1373468E+05  0.1972864E+07  0.1994197E+05  0.1373468E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  405    1 -0.1367957E+05  0.1980467E+07  0.2032591E+05  0.1367956E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  406    1 -0.1361738E+05  0.1987049E+07  0.2070768E+05  0.1361737E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  407    1 -0.1354817E+05  0.1992592E+07  0.2108728E+05  0.1354817E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  408    1 -0.1347202E+05  0.1997075E+07  0.2146470E+05  0.1347201E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  409    1 -0.1338895E+05  0.2000476E+07  0.2183995E+05  0.1338894E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  410    1 -0.1329901E+05  0.2002771E+07  0.2221302E+05  0.1329900E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  411    1 -0.1320224E+05  0.2003935E+07  0.2258393E+05  0.1320223E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  412    1 -0.1309865E+05  0.2003941E+07  0.2295265E+05  0.1309864E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  413    1 -0.1298827E+05  0.2002760E+07  0.2331921E+05  0.1298825E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  414    1 -0.1287108E+05  0.2000361E+07  0.2368359E+05  0.1287106E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  415    1 -0.1274710E+05  0.1996713E+07  0.2404579E+05  0.1274708E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  416    1 -0.1261629E+05  0.1991779E+07  0.2440582E+05  0.1261627E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  417    1 -0.1247864E+05  0.1985524E+07  0.2476368E+05  0.1247862E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  418    1 -0.1233411E+05  0.1977908E+07  0.2511937E+05  0.1233408E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  419    1 -0.1218264E+05  0.1968890E+07  0.2547288E+05  0.1218261E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  420    1 -0.1202417E+05  0.1958426E+07  0.2582421E+05  0.1202414E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  421    1 -0.1185862E+05  0.1946468E+07  0.2617338E+05  0.1185859E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  422    1 -0.1168590E+05  0.1932965E+07  0.2652037E+05  0.1168587E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  423    1 -0.1150590E+05  0.1917865E+07  0.2686518E+05  0.1150586E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  424    1 -0.1131848E+05  0.1901110E+07  0.2720783E+05  0.1131845E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  425    1 -0.1112350E+05  0.1882636E+07  0.2754829E+05  0.1112346E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  426    1 -0.1092078E+05  0.1862378E+07  0.2788659E+05  0.1092074E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  427    1 -0.1071011E+05  0.1840263E+07  0.2822271E+05  0.1071007E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  428    1 -0.1049128E+05  0.1816214E+07  0.2855666E+05  0.1049123E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  429    1 -0.1026400E+05  0.1790144E+07  0.2888843E+05  0.1026395E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  430    1 -0.1002798E+05  0.1761961E+07  0.2921803E+05  0.1002793E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  431    1 -0.9782867E+04  0.1731561E+07  0.2954545E+05  0.9782816E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  432    1 -0.9528258E+04  0.1698833E+07  0.2987071E+05  0.9528205E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  433    1 -0.9263689E+04  0.1663649E+07  0.3019378E+05  0.9263634E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  434    1 -0.8988623E+04  0.1625869E+07  0.3051469E+05  0.8988566E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  435    1 -0.8702437E+04  0.1585333E+07  0.3083342E+05  0.8702377E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  436    1 -0.8404399E+04  0.1541862E+07  0.3114998E+05  0.8404336E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  437    1 -0.8093650E+04  0.1495246E+07  0.3146436E+05  0.8093584E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  438    1 -0.7769168E+04  0.1445245E+07  0.3177657E+05  0.7769099E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  439    1 -0.7429731E+04  0.1391575E+07  0.3208660E+05  0.7429658E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  440    1 -0.7073854E+04  0.1333900E+07  0.3239447E+05  0.7073777E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  441    1 -0.6699712E+04  0.1271810E+07  0.3270015E+05  0.6699632E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  442    1 -0.6305027E+04  0.1204804E+07  0.3300367E+05  0.6304942E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  443    1 -0.5886888E+04  0.1132249E+07  0.3330501E+05  0.5886799E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  444    1 -0.5441491E+04  0.1053324E+07  0.3360418E+05  0.5441395E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  445    1 -0.4963693E+04  0.9669337E+06  0.3390117E+05  0.4963592E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  446    1 -0.4446258E+04  0.8715484E+06  0.3419599E+05  0.4446149E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  447    1 -0.3878394E+04  0.7649051E+06  0.3448863E+05  0.3878275E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  448    1 -0.3242630E+04  0.6433655E+06  0.3477910E+05  0.3242499E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  449    1 -0.2506614E+04  0.5002386E+06  0.3506740E+05  0.2506466E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  450    1 -0.1591259E+04  0.3192859E+06  0.3535353E+05  0.1591080E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  451    1 -0.9241918E+03  0.1866059E+06  0.3563748E+05  0.9240851E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  452    1 -0.1176517E+04  0.2392519E+06  0.3591925E+05  0.1176598E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  453    1 -0.2033671E+04  0.4157357E+06  0.3619886E+05  0.2033836E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  454    1 -0.2861273E+04  0.5879839E+06  0.3647629E+05  0.2861415E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  455    1 -0.3559952E+04  0.7354301E+06  0.3675154E+05  0.3560080E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  456    1 -0.4179673E+04  0.8679719E+06  0.3702462E+05  0.4179791E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  457    1 -0.4744173E+04  0.9902660E+06  0.3729553E+05  0.4744283E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  458    1 -0.5267125E+04  0.1104968E+07  0.3756426E+05  0.5267229E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  459    1 -0.5757299E+04  0.1213760E+07  0.3783082E+05  0.5757397E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  460    1 -0.6220722E+04  0.1317787E+07  0.3809521E+05  0.6220817E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  461    1 -0.6661755E+04  0.1417861E+07  0.3835742E+05  0.6661846E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  462    1 -0.7083670E+04  0.1514585E+07  0.3861746E+05  0.7083757E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  463    1 -0.7488997E+04  0.1608414E+07  0.3887533E+05  0.7489080E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  464    1 -0.7879738E+04  0.1699704E+07  0.3913102E+05  0.7879818E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  465    1 -0.8257510E+04  0.1788735E+07  0.3938454E+05  0.8257588E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  466    1 -0.8623643E+04  0.1875729E+07  0.3963588E+05  0.8623718E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  467    1 -0.8979240E+04  0.1960868E+07  0.3988505E+05  0.8979313E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  468    1 -0.9325233E+04  0.2044301E+07  0.4013205E+05  0.9325303E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  469    1 -0.9662414E+04  0.2126149E+07  0.4037687E+05  0.9662483E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  470    1 -0.9991465E+04  0.2206514E+07  0.4061952E+05  0.9991532E+04          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  471    1 -0.1031298E+05  0.2285481E+07  0.4085999E+05  0.1031304E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  472    1 -0.1062746E+05  0.2363120E+07  0.4109830E+05  0.1062753E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  473    1 -0.1093538E+05  0.2439490E+07  0.4133442E+05  0.1093544E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  474    1 -0.1123712E+05  0.2514643E+07  0.4156838E+05  0.1123718E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  475    1 -0.1153304E+05  0.2588621E+07  0.4180016E+05  0.1153310E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  476    1 -0.1182347E+05  0.2661459E+07  0.4202976E+05  0.1182353E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  477    1 -0.1210868E+05  0.2733189E+07  0.4225720E+05  0.1210874E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  478    1 -0.1238893E+05  0.2803838E+07  0.4248246E+05  0.1238899E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  479    1 -0.1266446E+05  0.2873427E+07  0.4270554E+05  0.1266451E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  480    1 -0.1293546E+05  0.2941976E+07  0.4292645E+05  0.1293552E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  481    1 -0.1320214E+05  0.3009503E+07  0.4314519E+05  0.1320219E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  482    1 -0.1346467E+05  0.3076022E+07  0.4336175E+05  0.1346472E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  483    1 -0.1372320E+05  0.3141546E+07  0.4357614E+05  0.1372325E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  484    1 -0.1397788E+05  0.3206087E+07  0.4378836E+05  0.1397793E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  485    1 -0.1422885E+05  0.3269656E+07  0.4399840E+05  0.1422890E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  486    1 -0.1447623E+05  0.3332263E+07  0.4420627E+05  0.1447627E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  487    1 -0.1472012E+05  0.3393916E+07  0.4441197E+05  0.1472017E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  488    1 -0.1496065E+05  0.3454624E+07  0.4461549E+05  0.1496069E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  489    1 -0.1519789E+05  0.3514396E+07  0.4481683E+05  0.1519794E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  490    1 -0.1543195E+05  0.3573240E+07  0.4501601E+05  0.1543200E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  491    1 -0.1566291E+05  0.3631163E+07  0.4521301E+05  0.1566295E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  492    1 -0.1589084E+05  0.3688175E+07  0.4540783E+05  0.1589088E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  493    1 -0.1611581E+05  0.3744284E+07  0.4560049E+05  0.1611585E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  494    1 -0.1633789E+05  0.3799497E+07  0.4579097E+05  0.1633793E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  495    1 -0.1655714E+05  0.3853826E+07  0.4597927E+05  0.1655718E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  496    1 -0.1677362E+05  0.3907278E+07  0.4616540E+05  0.1677366E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  497    1 -0.1698738E+05  0.3959863E+07  0.4634936E+05  0.1698742E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  498    1 -0.1719848E+05  0.4011593E+07  0.4653114E+05  0.1719851E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  499    1 -0.1740695E+05  0.4062478E+07  0.4671075E+05  0.1740698E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  500    1 -0.1761284E+05  0.4112529E+07  0.4688819E+05  0.1761287E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  501    1 -0.1771514E+05  0.4137348E+07  0.4706345E+05  0.1771518E+05          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
