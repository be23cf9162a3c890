    3    2    0    0                                                            Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  0.1555698E+13                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.1037132E+11  0.1037132E+10  0.1000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2074264E+11  0.1037132E+10  0.2000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.3111396E+11  0.1037132E+10  0.3000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.4148528E+11  0.1037132E+10  0.4000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.5185661E+11  0.1037132E+10  0.5000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.6222793E+11  0.1037132E+10  0.6000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.7259925E+11  0.1037132E+10  0.7000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.8297057E+11  0.1037132E+10  0.8000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.9334189E+11  0.1037132E+10  0.9000000E+02                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1037132E+12  0.1037132E+10  0.1000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1140845E+12  0.1037132E+10  0.1100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1244559E+12  0.1037132E+10  0.1200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1348272E+12  0.1037132E+10  0.1300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1451985E+12  0.1037132E+10  0.1400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1555698E+12  0.1037132E+10  0.1500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1659411E+12  0.1037132E+10  0.1600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1763125E+12  0.1037132E+10  0.1700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1866838E+12  0.1037132E+10  0.1800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1970551E+12  0.1037132E+10  0.1900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2074264E+12  0.1037132E+10  0.2000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2177977E+12  0.1037132E+10  0.2100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2281691E+12  0.1037132E+10  0.2200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2385404E+12  0.1037132E+10  0.2300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2489117E+12  0.1037132E+10  0.2400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2592830E+12  0.1037132E+10  0.2500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2696543E+12  0.1037132E+10  0.2600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2800257E+12  0.1037132E+10  0.2700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2903970E+12  0.1037132E+10  0.2800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3007683E+12  0.1037132E+10  0.2900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3111396E+12  0.1037132E+10  0.3000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3215110E+12  0.1037132E+10  0.3100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3318823E+12  0.1037132E+10  0.3200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3422536E+12  0.1037132E+10  0.3300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3526249E+12  0.1037132E+10  0.3400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3629962E+12  0.1037132E+10  0.3500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3733676E+12  0.1037132E+10  0.3600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3837389E+12  0.1037132E+10  0.3700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3941102E+12  0.1037132E+10  0.3800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.4044815E+12  0.1037132E+10  0.3900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.4148528E+12  0.1037132E+10  0.4000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.4252242E+12  0.1037132E+10  0.4100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.4355955E+12  0.1037132E+10  0.4200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4459668E+12  0.1037132E+10  0.4300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4563381E+12  0.1037132E+10  0.4400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4667094E+12  0.1037132E+10  0.4500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4770808E+12  0.1037132E+10  0.4600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4874521E+12  0.1037132E+10  0.4700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.4978234E+12  0.1037132E+10  0.4800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.5081947E+12  0.1037132E+10  0.4900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.5185661E+12  0.1037132E+10  0.5000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.5289374E+12  0.1037132E+10  0.5100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.5393087E+12  0.1037132E+10  0.5200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.5496800E+12  0.1037132E+10  0.5300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5600513E+12  0.1037132E+10  0.5400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5704227E+12  0.1037132E+10  0.5500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5807940E+12  0.1037132E+10  0.5600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.5911653E+12  0.1037132E+10  0.5700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.6015366E+12  0.1037132E+10  0.5800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.6119079E+12  0.1037132E+10  0.5900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.6222793E+12  0.1037132E+10  0.6000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.6326506E+12  0.1037132E+10  0.6100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.6430219E+12  0.1037132E+10  0.6200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.6533932E+12  0.1037132E+10  0.6300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6637645E+12  0.1037132E+10  0.6400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6741359E+12  0.1037132E+10  0.6500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.6845072E+12  0.1037132E+10  0.6600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.6948785E+12  0.1037132E+10  0.6700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.7052498E+12  0.1037132E+10  0.6800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.7156212E+12  0.1037132E+10  0.6900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.7259925E+12  0.1037132E+10  0.7000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.7363638E+12  0.1037132E+10  0.7100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.7467351E+12  0.1037132E+10  0.7200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.7571064E+12  0.1037132E+10  0.7300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.7674778E+12  0.1037132E+10  0.7400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.7778491E+12  0.1037132E+10  0.7500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.7882204E+12  0.1037132E+10  0.7600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.7985917E+12  0.1037132E+10  0.7700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.8089630E+12  0.1037132E+10  0.7800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.8193344E+12  0.1037132E+10  0.7900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.8297057E+12  0.1037132E+10  0.8000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.8400770E+12  0.1037132E+10  0.8100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.8504483E+12  0.1037132E+10  0.8200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.8608196E+12  0.1037132E+10  0.8300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.8711910E+12  0.1037132E+10  0.8400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.8815623E+12  0.1037132E+10  0.8500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.8919336E+12  0.1037132E+10  0.8600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.9023049E+12  0.1037132E+10  0.8700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.9126763E+12  0.1037132E+10  0.8800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.9230476E+12  0.1037132E+10  0.8900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.9334189E+12  0.1037132E+10  0.9000000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.9437902E+12  0.1037132E+10  0.9100000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.9541615E+12  0.1037132E+10  0.9200000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.9645329E+12  0.1037132E+10  0.9300000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.9749042E+12  0.1037132E+10  0.9400000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.9852755E+12  0.1037132E+10  0.9500000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.9956468E+12  0.1037132E+10  0.9600000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1006018E+13  0.1037132E+10  0.9700000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1016389E+13  0.1037132E+10  0.9800000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1026761E+13  0.1037132E+10  0.9900000E+03                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1037132E+13  0.1037132E+10  0.1000000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1047503E+13  0.1037132E+10  0.1010000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1057875E+13  0.1037132E+10  0.1020000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1068246E+13  0.1037132E+10  0.1030000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1078617E+13  0.1037132E+10  0.1040000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1088989E+13  0.1037132E+10  0.1050000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1099360E+13  0.1037132E+10  0.1060000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1109731E+13  0.1037132E+10  0.1070000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1120103E+13  0.1037132E+10  0.1080000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1130474E+13  0.1037132E+10  0.1090000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1140845E+13  0.1037132E+10  0.1100000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1151217E+13  0.1037132E+10  0.1110000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1161588E+13  0.1037132E+10  0.1120000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1171959E+13  0.1037132E+10  0.1130000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1182331E+13  0.1037132E+10  0.1140000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1192702E+13  0.1037132E+10  0.1150000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1203073E+13  0.1037132E+10  0.1160000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1213445E+13  0.1037132E+10  0.1170000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1223816E+13  0.1037132E+10  0.1180000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1234187E+13  0.1037132E+10  0.1190000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1244559E+13  0.1037132E+10  0.1200000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1254930E+13  0.1037132E+10  0.1210000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1265301E+13  0.1037132E+10  0.1220000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1275672E+13  0.1037132E+10  0.1230000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1286044E+13  0.1037132E+10  0.1240000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1296415E+13  0.1037132E+10  0.1250000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1306786E+13  0.1037132E+10  0.1260000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1317158E+13  0.1037132E+10  0.1270000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1327529E+13  0.1037132E+10  0.1280000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1337900E+13  0.1037132E+10  0.1290000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1348272E+13  0.1037132E+10  0.1300000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1358643E+13  0.1037132E+10  0.1310000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1369014E+13  0.1037132E+10  0.1320000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1379386E+13  0.1037132E+10  0.1330000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1389757E+13  0.1037132E+10  0.1340000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1400128E+13  0.1037132E+10  0.1350000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1410500E+13  0.1037132E+10  0.1360000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1420871E+13  0.1037132E+10  0.1370000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1431242E+13  0.1037132E+10  0.1380000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1441614E+13  0.1037132E+10  0.1390000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1451985E+13  0.1037132E+10  0.1400000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1462356E+13  0.1037132E+10  0.1410000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1472728E+13  0.1037132E+10  0.1420000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1483099E+13  0.1037132E+10  0.1430000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1493470E+13  0.1037132E+10  0.1440000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1503842E+13  0.1037132E+10  0.1450000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1514213E+13  0.1037132E+10  0.1460000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1524584E+13  0.1037132E+10  0.1470000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1534956E+13  0.1037132E+10  0.1480000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1545327E+13  0.1037132E+10  0.1490000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1555698E+13  0.1037132E+10  0.1500000E+04                                   Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  181    2                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.5453559E-02  0.3742206E-06  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  0.2500000E+00  0.5360904E-02  0.5000000E+03  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  0.5000000E+00  0.5268279E-02  0.1000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  0.7500000E+00  0.5175714E-02  0.1500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  0.1000000E+01  0.5083239E-02  0.2000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1250000E+01  0.4990886E-02  0.2500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1500000E+01  0.4898683E-02  0.3000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1750000E+01  0.4806660E-02  0.3500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  0.2000000E+01  0.4714849E-02  0.4000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  0.2250000E+01  0.4623278E-02  0.4500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  0.2500000E+01  0.4531979E-02  0.5000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2750000E+01  0.4440981E-02  0.5500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  0.3000000E+01  0.4350315E-02  0.6000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  0.3250000E+01  0.4260010E-02  0.6500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  0.3500000E+01  0.4170097E-02  0.7000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  0.3750000E+01  0.4080605E-02  0.7500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  0.4000000E+01  0.3991566E-02  0.8000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  0.4250000E+01  0.3903009E-02  0.8500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  0.4500000E+01  0.3814964E-02  0.9000000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  0.4750000E+01  0.3727461E-02  0.9500000E+04  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  0.5000000E+01  0.3640531E-02  0.1000000E+05  0.2000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  0.5250000E+01  0.3554203E-02  0.1050000E+05  0.1997747E+04 -0.1802335E+02  0.1037132E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  0.5500000E+01  0.3468508E-02  0.1099887E+05  0.1991095E+04 -0.3519150E+02  0.1037132E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  0.5750000E+01  0.3383476E-02  0.1149555E+05  0.1980257E+04 -0.5151136E+02  0.1037132E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.3299137E-02  0.1198900E+05  0.1965445E+04 -0.6699104E+02  0.1037132E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  0.6250000E+01  0.3215520E-02  0.1247827E+05  0.1946866E+04 -0.8163972E+02  0.1037132E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  0.6500000E+01  0.3132655E-02  0.1296244E+05  0.1924727E+04 -0.9546756E+02  0.1037132E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  0.6750000E+01  0.3050572E-02  0.1344063E+05  0.1899233E+04 -0.1084856E+03  0.1037132E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  0.7000000E+01  0.2969298E-02  0.1391205E+05  0.1870584E+04 -0.1207058E+03  0.1037132E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  0.7250000E+01  0.2888863E-02  0.1437593E+05  0.1838978E+04 -0.1321407E+03  0.1037132E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  0.7500000E+01  0.2809294E-02  0.1483154E+05  0.1804610E+04 -0.1428038E+03  0.1037132E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  0.7750000E+01  0.2730618E-02  0.1527823E+05  0.1767671E+04 -0.1527092E+03  0.1037132E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  0.8000000E+01  0.2652864E-02  0.1571538E+05  0.1728349E+04 -0.1618715E+03  0.1037132E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  0.8250000E+01  0.2576057E-02  0.1614241E+05  0.1686826E+04 -0.1703061E+03  0.1037132E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  0.8500000E+01  0.2500222E-02  0.1655879E+05  0.1643285E+04 -0.1780288E+03  0.1037132E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  0.8750000E+01  0.2425385E-02  0.1696405E+05  0.1597899E+04 -0.1850562E+03  0.1037132E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  0.9000000E+01  0.2351570E-02  0.1735774E+05  0.1550841E+04 -0.1914052E+03  0.1037132E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  0.9250000E+01  0.2278802E-02  0.1773947E+05  0.1502279E+04 -0.1970932E+03  0.1037132E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  0.9500000E+01  0.2207103E-02  0.1810888E+05  0.1452375E+04 -0.2021381E+03  0.1037132E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  0.9750000E+01  0.2136494E-02  0.1846566E+05  0.1401288E+04 -0.2065583E+03  0.1037132E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  0.1000000E+02  0.2066999E-02  0.1880952E+05  0.1336469E+04 -0.3119948E+03  0.1037132E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1025000E+02  0.1998637E-02  0.1900139E+05  0.1258506E+04 -0.3117112E+03  0.1037132E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1050000E+02  0.1931420E-02  0.1917477E+05  0.1180657E+04 -0.3110772E+03  0.1037132E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1075000E+02  0.1865359E-02  0.1932978E+05  0.1103011E+04 -0.3100918E+03  0.1037132E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1100000E+02  0.1800462E-02  0.1946654E+05  0.1025655E+04 -0.3087546E+03  0.1037132E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1125000E+02  0.1736739E-02  0.1958522E+05  0.9486776E+03 -0.3070660E+03  0.1037132E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1150000E+02  0.1674196E-02  0.1968598E+05  0.8721660E+03 -0.3050270E+03  0.1037132E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1175000E+02  0.1612839E-02  0.1976900E+05  0.7962077E+03 -0.3026392E+03  0.1037132E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1552674E-02  0.1983450E+05  0.7208897E+03 -0.2999049E+03  0.1037132E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1225000E+02  0.1493703E-02  0.1988272E+05  0.6462981E+03 -0.2968273E+03  0.1037132E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1250000E+02  0.1435931E-02  0.1991389E+05  0.5725185E+03 -0.2934101E+03  0.1037132E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1275000E+02  0.1379359E-02  0.1992828E+05  0.4996350E+03 -0.2896578E+03  0.1037132E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1300000E+02  0.1323988E-02  0.1992618E+05  0.4277308E+03 -0.2855760E+03  0.1037132E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1325000E+02  0.1269818E-02  0.1990789E+05  0.3568874E+03 -0.2811706E+03  0.1037132E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1350000E+02  0.1216848E-02  0.1987374E+05  0.2871850E+03 -0.2764487E+03  0.1037132E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1375000E+02  0.1165075E-02  0.1982405E+05  0.2187017E+03 -0.2714180E+03  0.1037132E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1400000E+02  0.1114496E-02  0.1975918E+05  0.1515136E+03 -0.2660871E+03  0.1037132E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1425000E+02  0.1065109E-02  0.1967951E+05  0.8569451E+02 -0.2604654E+03  0.1037132E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1450000E+02  0.1016907E-02  0.1958542E+05  0.2131591E+02 -0.2545634E+03  0.1037132E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1475000E+02  0.9698860E-03  0.1947730E+05 -0.4155351E+02 -0.2483920E+03  0.1037132E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1500000E+02  0.9240385E-03  0.1935558E+05 -0.1028479E+03 -0.2419634E+03  0.1037132E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1525000E+02  0.8793573E-03  0.1922069E+05 -0.1625047E+03 -0.2352904E+03  0.1037132E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1550000E+02  0.8358344E-03  0.1907305E+05 -0.2204643E+03 -0.2283867E+03  0.1037132E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1575000E+02  0.7934609E-03  0.1891314E+05 -0.2766710E+03 -0.2212667E+03  0.1037132E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1600000E+02  0.7522272E-03  0.1874140E+05 -0.3310725E+03 -0.2139458E+03  0.1037132E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1625000E+02  0.7121228E-03  0.1855831E+05 -0.3836208E+03 -0.2064400E+03  0.1037132E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1650000E+02  0.6731368E-03  0.1836436E+05 -0.4342716E+03 -0.1987662E+03  0.1037132E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1675000E+02  0.6352575E-03  0.1816004E+05 -0.4829850E+03 -0.1909417E+03  0.1037132E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1700000E+02  0.5984726E-03  0.1794583E+05 -0.5297258E+03 -0.1829847E+03  0.1037132E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1725000E+02  0.5627691E-03  0.1772226E+05 -0.5744631E+03 -0.1749138E+03  0.1037132E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1750000E+02  0.5281336E-03  0.1748981E+05 -0.6171709E+03 -0.1667482E+03  0.1037132E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1775000E+02  0.4945521E-03  0.1724902E+05 -0.6578278E+03 -0.1585073E+03  0.1037132E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.4620101E-03  0.1700038E+05 -0.6964176E+03 -0.1502112E+03  0.1037132E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1825000E+02  0.4304925E-03  0.1674441E+05 -0.7329290E+03 -0.1418798E+03  0.1037132E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1850000E+02  0.3999840E-03  0.1648164E+05 -0.7673556E+03 -0.1335333E+03  0.1037132E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1875000E+02  0.3704687E-03  0.1621257E+05 -0.7996963E+03 -0.1251921E+03  0.1037132E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1900000E+02  0.3419304E-03  0.1593771E+05 -0.8299548E+03 -0.1168761E+03  0.1037132E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1925000E+02  0.3143526E-03  0.1565758E+05 -0.8581400E+03 -0.1086054E+03  0.1037132E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1950000E+02  0.2877183E-03  0.1537267E+05 -0.8842656E+03 -0.1003993E+03  0.1037132E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1975000E+02  0.2620104E-03  0.1508349E+05 -0.9083502E+03 -0.9227707E+02  0.1037132E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  0.2000000E+02  0.2372115E-03  0.1479053E+05 -0.9321975E+03 -0.9850128E+02  0.1037132E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  0.2025000E+02  0.2133039E-03  0.1452177E+05 -0.9557356E+03 -0.8980405E+02  0.1037132E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2050000E+02  0.1902714E-03  0.1425044E+05 -0.9771091E+03 -0.8118338E+02  0.1037132E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2075000E+02  0.1680977E-03  0.1397704E+05 -0.9963386E+03 -0.7265308E+02  0.1037132E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  0.2100000E+02  0.1467663E-03  0.1370206E+05 -0.1013449E+04 -0.6422676E+02  0.1037132E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  0.2125000E+02  0.1262606E-03  0.1342599E+05 -0.1028467E+04 -0.5591784E+02  0.1037132E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  0.2150000E+02  0.1065639E-03  0.1314928E+05 -0.1041424E+04 -0.4773949E+02  0.1037132E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  0.2175000E+02  0.8765969E-04  0.1287240E+05 -0.1052354E+04 -0.3970461E+02  0.1037132E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  0.2200000E+02  0.6953119E-04  0.1259579E+05 -0.1061296E+04 -0.3182580E+02  0.1037132E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  0.2225000E+02  0.5216173E-04  0.1231989E+05 -0.1068288E+04 -0.2411528E+02  0.1037132E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  0.2250000E+02  0.3553470E-04  0.1204510E+05 -0.1073376E+04 -0.1658489E+02  0.1037132E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  0.2275000E+02  0.1963354E-04  0.1177183E+05 -0.1076605E+04 -0.9246005E+01  0.1037132E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  0.2300000E+02  0.4441772E-05  0.1150047E+05 -0.1078024E+04 -0.2109507E+01  0.1037132E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  0.2325000E+02 -0.1005695E-04  0.1122973E+05 -0.1077694E+04  0.4751811E+01  0.1037132E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  0.2350000E+02 -0.2387894E-04  0.1095771E+05 -0.1075703E+04  0.1117148E+02  0.1037132E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  0.2375000E+02 -0.3704059E-04  0.1068427E+05 -0.1072161E+04  0.1717084E+02  0.1037132E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  0.2400000E+02 -0.4955839E-04  0.1040992E+05 -0.1067167E+04  0.2277861E+02  0.1037132E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  0.2425000E+02 -0.6144885E-04  0.1013516E+05 -0.1060817E+04  0.2802002E+02  0.1037132E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  0.2450000E+02 -0.7272855E-04  0.9860430E+04 -0.1053200E+04  0.3291737E+02  0.1037132E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  0.2475000E+02 -0.8341404E-04  0.9586152E+04 -0.1044399E+04  0.3749061E+02  0.1037132E+10 Line 10(100): nodal depth, y, M, V, p, EI
  0.2500000E+02 -0.9352184E-04  0.9312723E+04 -0.1034493E+04  0.4175765E+02  0.1037132E+10 Line 10(101): nodal depth, y, M, V, p, EI
  0.2525000E+02 -0.1030684E-03  0.9040514E+04 -0.1023556E+04  0.4573478E+02  0.1037132E+10 Line 10(102): nodal depth, y, M, V, p, EI
  0.2550000E+02 -0.1120702E-03  0.8769869E+04 -0.1011660E+04  0.4943685E+02  0.1037132E+10 Line 10(103): nodal depth, y, M, V, p, EI
  0.2575000E+02 -0.1205435E-03  0.8501113E+04 -0.9988706E+03  0.5287749E+02  0.1037132E+10 Line 10(104): nodal depth, y, M, V, p, EI
  0.2600000E+02 -0.1285045E-03  0.8234548E+04 -0.9852522E+03  0.5606933E+02  0.1037132E+10 Line 10(105): nodal depth, y, M, V, p, EI
  0.2625000E+02 -0.1359693E-03  0.7970458E+04 -0.9708656E+03  0.5902408E+02  0.1037132E+10 Line 10(106): nodal depth, y, M, V, p, EI
  0.2650000E+02 -0.1429538E-03  0.7710459E+04 -0.9557685E+03  0.6175267E+02  0.1037132E+10 Line 10(107): nodal depth, y, M, V, p, EI
  0.2675000E+02 -0.1494736E-03  0.7454941E+04 -0.9400162E+03  0.6426534E+02  0.1037132E+10 Line 10(108): nodal depth, y, M, V, p, EI
  0.2700000E+02 -0.1555441E-03  0.7204170E+04 -0.9236616E+03  0.6657167E+02  0.1037132E+10 Line 10(109): nodal depth, y, M, V, p, EI
  0.2725000E+02 -0.1611805E-03  0.6958382E+04 -0.9067551E+03  0.6868070E+02  0.1037132E+10 Line 10(110): nodal depth, y, M, V, p, EI
  0.2750000E+02 -0.1663976E-03  0.6717781E+04 -0.8893448E+03  0.7060096E+02  0.1037132E+10 Line 10(111): nodal depth, y, M, V, p, EI
  0.2775000E+02 -0.1712099E-03  0.6482543E+04 -0.8714772E+03  0.7234050E+02  0.1037132E+10 Line 10(112): nodal depth, y, M, V, p, EI
  0.2800000E+02 -0.1756315E-03  0.6252817E+04 -0.8531962E+03  0.7390699E+02  0.1037132E+10 Line 10(113): nodal depth, y, M, V, p, EI
  0.2825000E+02 -0.1796763E-03  0.6028728E+04 -0.8345444E+03  0.7530771E+02  0.1037132E+10 Line 10(114): nodal depth, y, M, V, p, EI
  0.2850000E+02 -0.1833577E-03  0.5810383E+04 -0.8155622E+03  0.7654960E+02  0.1037132E+10 Line 10(115): nodal depth, y, M, V, p, EI
  0.2875000E+02 -0.1866891E-03  0.5597865E+04 -0.7962886E+03  0.7763927E+02  0.1037132E+10 Line 10(116): nodal depth, y, M, V, p, EI
  0.2900000E+02 -0.1896831E-03  0.5391241E+04 -0.7767608E+03  0.7858306E+02  0.1037132E+10 Line 10(117): nodal depth, y, M, V, p, EI
  0.2925000E+02 -0.1923522E-03  0.5190562E+04 -0.7570146E+03  0.7938703E+02  0.1037132E+10 Line 10(118): nodal depth, y, M, V, p, EI
  0.2950000E+02 -0.1947085E-03  0.4995863E+04 -0.7370841E+03  0.8005698E+02  0.1037132E+10 Line 10(119): nodal depth, y, M, V, p, EI
  0.2975000E+02 -0.1967638E-03  0.4807164E+04 -0.7170021E+03  0.8059849E+02  0.1037132E+10 Line 10(120): nodal depth, y, M, V, p, EI
  0.3000000E+02 -0.1985293E-03  0.4625086E+04 -0.6988683E+03  0.6447196E+02  0.1037132E+10 Line 10(121): nodal depth, y, M, V, p, EI
  0.3025000E+02 -0.2000162E-03  0.4447468E+04 -0.6827678E+03  0.6433223E+02  0.1037132E+10 Line 10(122): nodal depth, y, M, V, p, EI
  0.3050000E+02 -0.2012350E-03  0.4274739E+04 -0.6667164E+03  0.6407903E+02  0.1037132E+10 Line 10(123): nodal depth, y, M, V, p, EI
  0.3075000E+02 -0.2021962E-03  0.4106857E+04 -0.6507418E+03  0.6371745E+02  0.1037132E+10 Line 10(124): nodal depth, y, M, V, p, EI
  0.3100000E+02 -0.2029099E-03  0.3943773E+04 -0.6348706E+03  0.6325254E+02  0.1037132E+10 Line 10(125): nodal depth, y, M, V, p, EI
  0.3125000E+02 -0.2033860E-03  0.3785432E+04 -0.6191279E+03  0.6268927E+02  0.1037132E+10 Line 10(126): nodal depth, y, M, V, p, EI
  0.3150000E+02 -0.2036340E-03  0.3631772E+04 -0.6035376E+03  0.6203259E+02  0.1037132E+10 Line 10(127): nodal depth, y, M, V, p, EI
  0.3175000E+02 -0.2036631E-03  0.3482727E+04 -0.5881226E+03  0.6128736E+02  0.1037132E+10 Line 10(128): nodal depth, y, M, V, p, EI
  0.3200000E+02 -0.2034823E-03  0.3338227E+04 -0.5729044E+03  0.6045838E+02  0.1037132E+10 Line 10(129): nodal depth, y, M, V, p, EI
  0.3225000E+02 -0.2031003E-03  0.3198194E+04 -0.5579033E+03  0.5955041E+02  0.1037132E+10 Line 10(130): nodal depth, y, M, V, p, EI
  0.3250000E+02 -0.2025256E-03  0.3062548E+04 -0.5431385E+03  0.5856814E+02  0.1037132E+10 Line 10(131): nodal depth, y, M, V, p, EI
  0.3275000E+02 -0.2017664E-03  0.2931205E+04 -0.5286280E+03  0.5751618E+02  0.1037132E+10 Line 10(132): nodal depth, y, M, V, p, EI
  0.3300000E+02 -0.2008305E-03  0.2804075E+04 -0.5143885E+03  0.5639910E+02  0.1037132E+10 Line 10(133): nodal depth, y, M, V, p, EI
  0.3325000E+02 -0.1997257E-03  0.2681067E+04 -0.5004360E+03  0.5522139E+02  0.1037132E+10 Line 10(134): nodal depth, y, M, V, p, EI
  0.3350000E+02 -0.1984592E-03  0.2562084E+04 -0.4867849E+03  0.5398747E+02  0.1037132E+10 Line 10(135): nodal depth, y, M, V, p, EI
  0.3375000E+02 -0.1970384E-03  0.2447028E+04 -0.4734487E+03  0.5270169E+02  0.1037132E+10 Line 10(136): nodal depth, y, M, V, p, EI
  0.3400000E+02 -0.1954701E-03  0.2335797E+04 -0.4604400E+03  0.5136836E+02  0.1037132E+10 Line 10(137): nodal depth, y, M, V, p, EI
  0.3425000E+02 -0.1937611E-03  0.2228288E+04 -0.4477700E+03  0.4999167E+02  0.1037132E+10 Line 10(138): nodal depth, y, M, V, p, EI
  0.3450000E+02 -0.1919177E-03  0.2124395E+04 -0.4354490E+03  0.4857578E+02  0.1037132E+10 Line 10(139): nodal depth, y, M, V, p, EI
  0.3475000E+02 -0.1899464E-03  0.2024009E+04 -0.4234865E+03  0.4712475E+02  0.1037132E+10 Line 10(140): nodal depth, y, M, V, p, EI
  0.3500000E+02 -0.1878531E-03  0.1927020E+04 -0.4118906E+03  0.4564258E+02  0.1037132E+10 Line 10(141): nodal depth, y, M, V, p, EI
  0.3525000E+02 -0.1856436E-03  0.1833318E+04 -0.4006686E+03  0.4413320E+02  0.1037132E+10 Line 10(142): nodal depth, y, M, V, p, EI
  0.3550000E+02 -0.1833237E-03  0.1742789E+04 -0.3898269E+03  0.4260044E+02  0.1037132E+10 Line 10(143): nodal depth, y, M, V, p, EI
  0.3575000E+02 -0.1808987E-03  0.1655320E+04 -0.3793708E+03  0.4104808E+02  0.1037132E+10 Line 10(144): nodal depth, y, M, V, p, EI
  0.3600000E+02 -0.1783740E-03  0.1570796E+04 -0.3693048E+03  0.3947982E+02  0.1037132E+10 Line 10(145): nodal depth, y, M, V, p, EI
  0.3625000E+02 -0.1757546E-03  0.1489103E+04 -0.3596324E+03  0.3789926E+02  0.1037132E+10 Line 10(146): nodal depth, y, M, V, p, EI
  0.3650000E+02 -0.1730455E-03  0.1410126E+04 -0.3503563E+03  0.3630996E+02  0.1037132E+10 Line 10(147): nodal depth, y, M, V, p, EI
  0.3675000E+02 -0.1702515E-03  0.1333748E+04 -0.3414781E+03  0.3471536E+02  0.1037132E+10 Line 10(148): nodal depth, y, M, V, p, EI
  0.3700000E+02 -0.1673770E-03  0.1259854E+04 -0.3329988E+03  0.3311886E+02  0.1037132E+10 Line 10(149): nodal depth, y, M, V, p, EI
  0.3725000E+02 -0.1644266E-03  0.1188330E+04 -0.3249185E+03  0.3152375E+02  0.1037132E+10 Line 10(150): nodal depth, y, M, V, p, EI
  0.3750000E+02 -0.1614046E-03  0.1119060E+04 -0.3172364E+03  0.2993327E+02  0.1037132E+10 Line 10(151): nodal depth, y, M, V, p, EI
  0.3775000E+02 -0.1583152E-03  0.1051930E+04 -0.3099509E+03  0.2835057E+02  0.1037132E+10 Line 10(152): nodal depth, y, M, V, p, EI
  0.3800000E+02 -0.1551624E-03  0.9868274E+03 -0.3030598E+03  0.2677871E+02  0.1037132E+10 Line 10(153): nodal depth, y, M, V, p, EI
  0.3825000E+02 -0.1519501E-03  0.9236396E+03 -0.2965598E+03  0.2522068E+02  0.1037132E+10 Line 10(154): nodal depth, y, M, V, p, EI
  0.3850000E+02 -0.1486821E-03  0.8622554E+03 -0.2904473E+03  0.2367940E+02  0.1037132E+10 Line 10(155): nodal depth, y, M, V, p, EI
  0.3875000E+02 -0.1453622E-03  0.8025650E+03 -0.2847177E+03  0.2215768E+02  0.1037132E+10 Line 10(156): nodal depth, y, M, V, p, EI
  0.3900000E+02 -0.1419940E-03  0.7444601E+03 -0.2793657E+03  0.2065830E+02  0.1037132E+10 Line 10(157): nodal depth, y, M, V, p, EI
  0.3925000E+02 -0.1385808E-03  0.6878340E+03 -0.2743854E+03  0.1918390E+02  0.1037132E+10 Line 10(158): nodal depth, y, M, V, p, EI
  0.3950000E+02 -0.1351262E-03  0.6325818E+03 -0.2697703E+03  0.1773709E+02  0.1037132E+10 Line 10(159): nodal depth, y, M, V, p, EI
  0.3975000E+02 -0.1316335E-03  0.5786005E+03 -0.2655131E+03  0.1632037E+02  0.1037132E+10 Line 10(160): nodal depth, y, M, V, p, EI
  0.4000000E+02 -0.1281059E-03  0.5257894E+03 -0.2569724E+03  0.5200546E+02  0.1037132E+10 Line 10(161): nodal depth, y, M, V, p, EI
  0.4025000E+02 -0.1245467E-03  0.4713178E+03 -0.2442160E+03  0.5004523E+02  0.1037132E+10 Line 10(162): nodal depth, y, M, V, p, EI
  0.4050000E+02 -0.1209590E-03  0.4196772E+03 -0.2319482E+03  0.4809767E+02  0.1037132E+10 Line 10(163): nodal depth, y, M, V, p, EI
  0.4075000E+02 -0.1173461E-03  0.3707405E+03 -0.2201654E+03  0.4616482E+02  0.1037132E+10 Line 10(164): nodal depth, y, M, V, p, EI
  0.4100000E+02 -0.1137108E-03  0.3243829E+03 -0.2088637E+03  0.4424863E+02  0.1037132E+10 Line 10(165): nodal depth, y, M, V, p, EI
  0.4125000E+02 -0.1100559E-03  0.2804819E+03 -0.1980387E+03  0.4235095E+02  0.1037132E+10 Line 10(166): nodal depth, y, M, V, p, EI
  0.4150000E+02 -0.1063842E-03  0.2389179E+03 -0.1876857E+03  0.4047352E+02  0.1037132E+10 Line 10(167): nodal depth, y, M, V, p, EI
  0.4175000E+02 -0.1026980E-03  0.1995735E+03 -0.1777992E+03  0.3861803E+02  0.1037132E+10 Line 10(168): nodal depth, y, M, V, p, EI
  0.4200000E+02 -0.9899985E-04  0.1623338E+03 -0.1683737E+03  0.3678605E+02  0.1037132E+10 Line 10(169): nodal depth, y, M, V, p, EI
  0.4225000E+02 -0.9529190E-04  0.1270863E+03 -0.1594031E+03  0.3497909E+02  0.1037132E+10 Line 10(170): nodal depth, y, M, V, p, EI
  0.4250000E+02 -0.9157628E-04  0.9372122E+02 -0.1508809E+03  0.3319857E+02  0.1037132E+10 Line 10(171): nodal depth, y, M, V, p, EI
  0.4275000E+02 -0.8785502E-04  0.6213100E+02 -0.1428003E+03  0.3144583E+02  0.1037132E+10 Line 10(172): nodal depth, y, M, V, p, EI
  0.4300000E+02 -0.8413002E-04  0.3221068E+02 -0.1351543E+03  0.2972217E+02  0.1037132E+10 Line 10(173): nodal depth, y, M, V, p, EI
  0.4325000E+02 -0.8040307E-04  0.3857720E+01 -0.1279355E+03  0.2802877E+02  0.1037132E+10 Line 10(174): nodal depth, y, M, V, p, EI
  0.4350000E+02 -0.7667589E-04 -0.2302794E+02 -0.1211360E+03  0.2636678E+02  0.1037132E+10 Line 10(175): nodal depth, y, M, V, p, EI
  0.4375000E+02 -0.7295010E-04 -0.4854386E+02 -0.1147480E+03  0.2473728E+02  0.1037132E+10 Line 10(176): nodal depth, y, M, V, p, EI
  0.4400000E+02 -0.6922723E-04 -0.7278515E+02 -0.1087632E+03  0.2314128E+02  0.1037132E+10 Line 10(177): nodal depth, y, M, V, p, EI
  0.4425000E+02 -0.6550875E-04 -0.9584441E+02 -0.1031731E+03  0.2157973E+02  0.1037132E+10 Line 10(178): nodal depth, y, M, V, p, EI
  0.4450000E+02 -0.6179605E-04 -0.1178118E+03 -0.9796890E+02  0.2005354E+02  0.1037132E+10 Line 10(179): nodal depth, y, M, V, p, EI
  0.4475000E+02 -0.5809045E-04 -0.1387748E+03 -0.9314176E+02  0.1856355E+02  0.1037132E+10 Line 10(180): nodal depth, y, M, V, p, EI
  0.4500000E+02 -0.5439320E-04 -0.1588187E+03 -0.8868250E+02  0.1711056E+02  0.0000000E+00 Line 10(181): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1650742E-01  0.2000000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  0.2500000E+00  0.1620932E-01  0.2100000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  0.5000000E+00  0.1591248E-01  0.2200000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  0.7500000E+00  0.1561697E-01  0.2300000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  0.1000000E+01  0.1532285E-01  0.2400000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  0.1250000E+01  0.1503017E-01  0.2500000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  0.1500000E+01  0.1473900E-01  0.2600000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  0.1750000E+01  0.1444939E-01  0.2700000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  0.2000000E+01  0.1416141E-01  0.2800000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  0.2250000E+01  0.1387512E-01  0.2900000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  0.2500000E+01  0.1359057E-01  0.3000000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  0.2750000E+01  0.1330784E-01  0.3100000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  0.3000000E+01  0.1302697E-01  0.3200000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  0.3250000E+01  0.1274803E-01  0.3300000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  0.3500000E+01  0.1247108E-01  0.3400000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  0.3750000E+01  0.1219618E-01  0.3500000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  0.4000000E+01  0.1192339E-01  0.3600000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  0.4250000E+01  0.1165276E-01  0.3700000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  0.4500000E+01  0.1138437E-01  0.3800000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  0.4750000E+01  0.1111827E-01  0.3900000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  0.5000000E+01  0.1085451E-01  0.4000000E+05  0.4000000E+04 -0.0000000E+00  0.1037132E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  0.5250000E+01  0.1059317E-01  0.4100000E+05  0.3993507E+04 -0.5194182E+02  0.1037132E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  0.5500000E+01  0.1033430E-01  0.4199675E+05  0.3974304E+04 -0.1016881E+03  0.1037132E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  0.5750000E+01  0.1007796E-01  0.4298715E+05  0.3942942E+04 -0.1492002E+03  0.1037132E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.9824205E-02  0.4396822E+05  0.3899986E+04 -0.1944539E+03  0.1037132E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  0.6250000E+01  0.9573104E-02  0.4493714E+05  0.3845999E+04 -0.2374371E+03  0.1037132E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  0.6500000E+01  0.9324711E-02  0.4589122E+05  0.3781551E+04 -0.2781478E+03  0.1037132E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  0.6750000E+01  0.9079083E-02  0.4682792E+05  0.3707209E+04 -0.3165927E+03  0.1037132E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  0.7000000E+01  0.8836277E-02  0.4774483E+05  0.3623536E+04 -0.3527856E+03  0.1037132E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  0.7250000E+01  0.8596349E-02  0.4863969E+05  0.3531095E+04 -0.3867465E+03  0.1037132E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  0.7500000E+01  0.8359352E-02  0.4951038E+05  0.3430439E+04 -0.4185008E+03  0.1037132E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  0.7750000E+01  0.8125338E-02  0.5035491E+05  0.3322117E+04 -0.4480781E+03  0.1037132E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  0.8000000E+01  0.7894359E-02  0.5117143E+05  0.3206668E+04 -0.4755124E+03  0.1037132E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  0.8250000E+01  0.7666463E-02  0.5195824E+05  0.3084624E+04 -0.5008406E+03  0.1037132E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  0.8500000E+01  0.7441699E-02  0.5271375E+05  0.2956506E+04 -0.5241030E+03  0.1037132E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  0.8750000E+01  0.7220111E-02  0.5343649E+05  0.2822825E+04 -0.5453421E+03  0.1037132E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  0.9000000E+01  0.7001743E-02  0.5412516E+05  0.2684082E+04 -0.5646029E+03  0.1037132E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  0.9250000E+01  0.6786638E-02  0.5477854E+05  0.2540765E+04 -0.5819321E+03  0.1037132E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  0.9500000E+01  0.6574833E-02  0.5539554E+05  0.2393351E+04 -0.5973783E+03  0.1037132E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  0.9750000E+01  0.6366366E-02  0.5597521E+05  0.2242305E+04 -0.6109915E+03  0.1037132E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  0.1000000E+02  0.6161273E-02  0.5651669E+05  0.2094523E+04 -0.5712689E+03  0.1037132E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  0.1025000E+02  0.5959586E-02  0.5684199E+05  0.1951376E+04 -0.5739055E+03  0.1037132E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  0.1050000E+02  0.5761324E-02  0.5713063E+05  0.1807639E+04 -0.5759905E+03  0.1037132E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  0.1075000E+02  0.5566505E-02  0.5738252E+05  0.1663451E+04 -0.5775149E+03  0.1037132E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  0.1100000E+02  0.5375143E-02  0.5759761E+05  0.1518952E+04 -0.5784704E+03  0.1037132E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  0.1125000E+02  0.5187253E-02  0.5777587E+05  0.1374287E+04 -0.5788495E+03  0.1037132E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  0.1150000E+02  0.5002845E-02  0.5791732E+05  0.1229601E+04 -0.5786449E+03  0.1037132E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  0.1175000E+02  0.4821926E-02  0.5802199E+05  0.1085039E+04 -0.5778501E+03  0.1037132E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.4644505E-02  0.5808998E+05  0.9407500E+03 -0.5764593E+03  0.1037132E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  0.1225000E+02  0.4470584E-02  0.5812141E+05  0.7968842E+03 -0.5744673E+03  0.1037132E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  0.1250000E+02  0.4300165E-02  0.5811644E+05  0.6535921E+03 -0.5718695E+03  0.1037132E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  0.1275000E+02  0.4133249E-02  0.5807526E+05  0.5110256E+03 -0.5686622E+03  0.1037132E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  0.1300000E+02  0.3969832E-02  0.5799812E+05  0.3693376E+03 -0.5648423E+03  0.1037132E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  0.1325000E+02  0.3809911E-02  0.5788529E+05  0.2286814E+03 -0.5604075E+03  0.1037132E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  0.1350000E+02  0.3653477E-02  0.5773708E+05  0.8921088E+02 -0.5553563E+03  0.1037132E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  0.1375000E+02  0.3500524E-02  0.5755385E+05 -0.4891968E+02 -0.5496882E+03  0.1037132E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  0.1400000E+02  0.3351038E-02  0.5733597E+05 -0.1855561E+03 -0.5434034E+03  0.1037132E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  0.1425000E+02  0.3205008E-02  0.5708389E+05 -0.3205444E+03 -0.5365031E+03  0.1037132E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  0.1450000E+02  0.3062418E-02  0.5679807E+05 -0.4537310E+03 -0.5289894E+03  0.1037132E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  0.1475000E+02  0.2923250E-02  0.5647901E+05 -0.5849628E+03 -0.5208654E+03  0.1037132E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  0.1500000E+02  0.2787486E-02  0.5612726E+05 -0.7140880E+03 -0.5121355E+03  0.1037132E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  0.1525000E+02  0.2655105E-02  0.5574340E+05 -0.8409555E+03 -0.5028048E+03  0.1037132E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  0.1550000E+02  0.2526082E-02  0.5532805E+05 -0.9654161E+03 -0.4928798E+03  0.1037132E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  0.1575000E+02  0.2400394E-02  0.5488186E+05 -0.1087322E+04 -0.4823682E+03  0.1037132E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  0.1600000E+02  0.2278013E-02  0.5440552E+05 -0.1206528E+04 -0.4712789E+03  0.1037132E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  0.1625000E+02  0.2158911E-02  0.5389978E+05 -0.1322891E+04 -0.4596219E+03  0.1037132E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  0.1650000E+02  0.2043057E-02  0.5336538E+05 -0.1436269E+04 -0.4474090E+03  0.1037132E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  0.1675000E+02  0.1930419E-02  0.5280314E+05 -0.1546527E+04 -0.4346532E+03  0.1037132E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  0.1700000E+02  0.1820963E-02  0.5221387E+05 -0.1653530E+04 -0.4213690E+03  0.1037132E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  0.1725000E+02  0.1714653E-02  0.5159846E+05 -0.1757148E+04 -0.4075724E+03  0.1037132E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  0.1750000E+02  0.1611453E-02  0.5095779E+05 -0.1857254E+04 -0.3932813E+03  0.1037132E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  0.1775000E+02  0.1511324E-02  0.5029280E+05 -0.1953729E+04 -0.3785150E+03  0.1037132E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1414225E-02  0.4960444E+05 -0.2046455E+04 -0.3632947E+03  0.1037132E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  0.1825000E+02  0.1320116E-02  0.4889370E+05 -0.2135322E+04 -0.3476436E+03  0.1037132E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  0.1850000E+02  0.1228953E-02  0.4816160E+05 -0.2220226E+04 -0.3315866E+03  0.1037132E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  0.1875000E+02  0.1140692E-02  0.4740918E+05 -0.2301068E+04 -0.3151507E+03  0.1037132E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  0.1900000E+02  0.1055289E-02  0.4663749E+05 -0.2377758E+04 -0.2983647E+03  0.1037132E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  0.1925000E+02  0.9726958E-03  0.4584762E+05 -0.2450211E+04 -0.2812597E+03  0.1037132E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  0.1950000E+02  0.8928657E-03  0.4504069E+05 -0.2518352E+04 -0.2638689E+03  0.1037132E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  0.1975000E+02  0.8157498E-03  0.4421780E+05 -0.2582114E+04 -0.2462274E+03  0.1037132E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  0.2000000E+02  0.7412985E-03  0.4338010E+05 -0.2644538E+04 -0.2531614E+03  0.1037132E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  0.2025000E+02  0.6694615E-03  0.4262649E+05 -0.2705502E+04 -0.2345503E+03  0.1037132E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  0.2050000E+02  0.6001932E-03  0.4186482E+05 -0.2761786E+04 -0.2157248E+03  0.1037132E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  0.2075000E+02  0.5334478E-03  0.4109630E+05 -0.2813339E+04 -0.1966966E+03  0.1037132E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  0.2100000E+02  0.4691790E-03  0.4032219E+05 -0.2860110E+04 -0.1774769E+03  0.1037132E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  0.2125000E+02  0.4073400E-03  0.3954372E+05 -0.2902054E+04 -0.1580760E+03  0.1037132E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  0.2150000E+02  0.3478841E-03  0.3876216E+05 -0.2939127E+04 -0.1385038E+03  0.1037132E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  0.2175000E+02  0.2907641E-03  0.3797877E+05 -0.2971286E+04 -0.1187695E+03  0.1037132E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  0.2200000E+02  0.2359327E-03  0.3719481E+05 -0.2998492E+04 -0.9888121E+02  0.1037132E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  0.2225000E+02  0.1833428E-03  0.3641158E+05 -0.3020708E+04 -0.7884652E+02  0.1037132E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  0.2250000E+02  0.1329472E-03  0.3563034E+05 -0.3037898E+04 -0.5867182E+02  0.1037132E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  0.2275000E+02  0.8469868E-04  0.3485241E+05 -0.3050027E+04 -0.3836241E+02  0.1037132E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  0.2300000E+02  0.3855048E-04  0.3407907E+05 -0.3057063E+04 -0.1792230E+02  0.1037132E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  0.2325000E+02 -0.5544035E-05  0.3331073E+05 -0.3058975E+04  0.2627117E+01  0.1037132E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  0.2350000E+02 -0.4763117E-04  0.3254186E+05 -0.3055900E+04  0.2197412E+02  0.1037132E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  0.2375000E+02 -0.8775725E-04  0.3176805E+05 -0.3048209E+04  0.3954820E+02  0.1037132E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  0.2400000E+02 -0.1259689E-03  0.3099099E+05 -0.3036315E+04  0.5560527E+02  0.1037132E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  0.2425000E+02 -0.1623130E-03  0.3021217E+05 -0.3020572E+04  0.7033932E+02  0.1037132E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  0.2450000E+02 -0.1968364E-03  0.2943295E+05 -0.3001292E+04  0.8390173E+02  0.1037132E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  0.2475000E+02 -0.2295861E-03  0.2865455E+05 -0.2978753E+04  0.9641354E+02  0.1037132E+10 Line 10(100): nodal depth, y, M, V, p, EI
  0.2500000E+02 -0.2606091E-03  0.2787811E+05 -0.2953204E+04  0.1079735E+03  0.1037132E+10 Line 10(101): nodal depth, y, M, V, p, EI
  0.2525000E+02 -0.2899520E-03  0.2710466E+05 -0.2924875E+04  0.1186637E+03  0.1037132E+10 Line 10(102): nodal depth, y, M, V, p, EI
  0.2550000E+02 -0.3176616E-03  0.2633516E+05 -0.2893972E+04  0.1285533E+03  0.1037132E+10 Line 10(103): nodal depth, y, M, V, p, EI
  0.2575000E+02 -0.3437841E-03  0.2557049E+05 -0.2860691E+04  0.1377014E+03  0.1037132E+10 Line 10(104): nodal depth, y, M, V, p, EI
  0.2600000E+02 -0.3683657E-03  0.2481148E+05 -0.2825208E+04  0.1461592E+03  0.1037132E+10 Line 10(105): nodal depth, y, M, V, p, EI
  0.2625000E+02 -0.3914521E-03  0.2405887E+05 -0.2787692E+04  0.1539714E+03  0.1037132E+10 Line 10(106): nodal depth, y, M, V, p, EI
  0.2650000E+02 -0.4130886E-03  0.2331338E+05 -0.2748298E+04  0.1611775E+03  0.1037132E+10 Line 10(107): nodal depth, y, M, V, p, EI
  0.2675000E+02 -0.4333202E-03  0.2257564E+05 -0.2707174E+04  0.1678129E+03  0.1037132E+10 Line 10(108): nodal depth, y, M, V, p, EI
  0.2700000E+02 -0.4521914E-03  0.2184628E+05 -0.2664459E+04  0.1739090E+03  0.1037132E+10 Line 10(109): nodal depth, y, M, V, p, EI
  0.2725000E+02 -0.4697461E-03  0.2112583E+05 -0.2620284E+04  0.1794947E+03  0.1037132E+10 Line 10(110): nodal depth, y, M, V, p, EI
  0.2750000E+02 -0.4860276E-03  0.2041483E+05 -0.2574772E+04  0.1845961E+03  0.1037132E+10 Line 10(111): nodal depth, y, M, V, p, EI
  0.2775000E+02 -0.5010790E-03  0.1971375E+05 -0.2528043E+04  0.1892372E+03  0.1037132E+10 Line 10(112): nodal depth, y, M, V, p, EI
  0.2800000E+02 -0.5149423E-03  0.1902303E+05 -0.2480208E+04  0.1934402E+03  0.1037132E+10 Line 10(113): nodal depth, y, M, V, p, EI
  0.2825000E+02 -0.5276592E-03  0.1834308E+05 -0.2431375E+04  0.1972256E+03  0.1037132E+10 Line 10(114): nodal depth, y, M, V, p, EI
  0.2850000E+02 -0.5392708E-03  0.1767427E+05 -0.2381645E+04  0.2006128E+03  0.1037132E+10 Line 10(115): nodal depth, y, M, V, p, EI
  0.2875000E+02 -0.5498173E-03  0.1701695E+05 -0.2331116E+04  0.2036196E+03  0.1037132E+10 Line 10(116): nodal depth, y, M, V, p, EI
  0.2900000E+02 -0.5593382E-03  0.1637142E+05 -0.2279881E+04  0.2062631E+03  0.1037132E+10 Line 10(117): nodal depth, y, M, V, p, EI
  0.2925000E+02 -0.5678727E-03  0.1573797E+05 -0.2228028E+04  0.2085593E+03  0.1037132E+10 Line 10(118): nodal depth, y, M, V, p, EI
  0.2950000E+02 -0.5754586E-03  0.1512042E+05 -0.2175643E+04  0.2105233E+03  0.1037132E+10 Line 10(119): nodal depth, y, M, V, p, EI
  0.2975000E+02 -0.5821335E-03  0.1452389E+05 -0.2122806E+04  0.2121697E+03  0.1037132E+10 Line 10(120): nodal depth, y, M, V, p, EI
  0.3000000E+02 -0.5879330E-03  0.1395229E+05 -0.2073719E+04  0.1805312E+03  0.1037132E+10 Line 10(121): nodal depth, y, M, V, p, EI
  0.3025000E+02 -0.5928918E-03  0.1342310E+05 -0.2028590E+04  0.1804945E+03  0.1037132E+10 Line 10(122): nodal depth, y, M, V, p, EI
  0.3050000E+02 -0.5970416E-03  0.1290782E+05 -0.1983511E+04  0.1801429E+03  0.1037132E+10 Line 10(123): nodal depth, y, M, V, p, EI
  0.3075000E+02 -0.6004136E-03  0.1240632E+05 -0.1938557E+04  0.1794885E+03  0.1037132E+10 Line 10(124): nodal depth, y, M, V, p, EI
  0.3100000E+02 -0.6030380E-03  0.1191851E+05 -0.1893803E+04  0.1785431E+03  0.1037132E+10 Line 10(125): nodal depth, y, M, V, p, EI
  0.3125000E+02 -0.6049441E-03  0.1144423E+05 -0.1849320E+04  0.1773185E+03  0.1037132E+10 Line 10(126): nodal depth, y, M, V, p, EI
  0.3150000E+02 -0.6061606E-03  0.1098333E+05 -0.1805177E+04  0.1758264E+03  0.1037132E+10 Line 10(127): nodal depth, y, M, V, p, EI
  0.3175000E+02 -0.6067152E-03  0.1053565E+05 -0.1761439E+04  0.1740785E+03  0.1037132E+10 Line 10(128): nodal depth, y, M, V, p, EI
  0.3200000E+02 -0.6066349E-03  0.1010101E+05 -0.1718168E+04  0.1720863E+03  0.1037132E+10 Line 10(129): nodal depth, y, M, V, p, EI
  0.3225000E+02 -0.6059459E-03  0.9679196E+04 -0.1675425E+04  0.1698614E+03  0.1037132E+10 Line 10(130): nodal depth, y, M, V, p, EI
  0.3250000E+02 -0.6046736E-03  0.9270008E+04 -0.1633265E+04  0.1674154E+03  0.1037132E+10 Line 10(131): nodal depth, y, M, V, p, EI
  0.3275000E+02 -0.6028426E-03  0.8873220E+04 -0.1591743E+04  0.1647597E+03  0.1037132E+10 Line 10(132): nodal depth, y, M, V, p, EI
  0.3300000E+02 -0.6004769E-03  0.8488597E+04 -0.1550910E+04  0.1619057E+03  0.1037132E+10 Line 10(133): nodal depth, y, M, V, p, EI
  0.3325000E+02 -0.5975997E-03  0.8115892E+04 -0.1510814E+04  0.1588648E+03  0.1037132E+10 Line 10(134): nodal depth, y, M, V, p, EI
  0.3350000E+02 -0.5942334E-03  0.7754850E+04 -0.1471500E+04  0.1556484E+03  0.1037132E+10 Line 10(135): nodal depth, y, M, V, p, EI
  0.3375000E+02 -0.5903998E-03  0.7405203E+04 -0.1433010E+04  0.1522677E+03  0.1037132E+10 Line 10(136): nodal depth, y, M, V, p, EI
  0.3400000E+02 -0.5861200E-03  0.7066677E+04 -0.1395385E+04  0.1487340E+03  0.1037132E+10 Line 10(137): nodal depth, y, M, V, p, EI
  0.3425000E+02 -0.5814142E-03  0.6738988E+04 -0.1358661E+04  0.1450585E+03  0.1037132E+10 Line 10(138): nodal depth, y, M, V, p, EI
  0.3450000E+02 -0.5763024E-03  0.6421844E+04 -0.1322872E+04  0.1412522E+03  0.1037132E+10 Line 10(139): nodal depth, y, M, V, p, EI
  0.3475000E+02 -0.5708036E-03  0.6114949E+04 -0.1288050E+04  0.1373263E+03  0.1037132E+10 Line 10(140): nodal depth, y, M, V, p, EI
  0.3500000E+02 -0.5649362E-03  0.5817998E+04 -0.1254223E+04  0.1332916E+03  0.1037132E+10 Line 10(141): nodal depth, y, M, V, p, EI
  0.3525000E+02 -0.5587183E-03  0.5530683E+04 -0.1221416E+04  0.1291591E+03  0.1037132E+10 Line 10(142): nodal depth, y, M, V, p, EI
  0.3550000E+02 -0.5521671E-03  0.5252687E+04 -0.1189654E+04  0.1249396E+03  0.1037132E+10 Line 10(143): nodal depth, y, M, V, p, EI
  0.3575000E+02 -0.5452993E-03  0.4983694E+04 -0.1158956E+04  0.1206437E+03  0.1037132E+10 Line 10(144): nodal depth, y, M, V, p, EI
  0.3600000E+02 -0.5381312E-03  0.4723382E+04 -0.1129340E+04  0.1162820E+03  0.1037132E+10 Line 10(145): nodal depth, y, M, V, p, EI
  0.3625000E+02 -0.5306785E-03  0.4471424E+04 -0.1100822E+04  0.1118649E+03  0.1037132E+10 Line 10(146): nodal depth, y, M, V, p, EI
  0.3650000E+02 -0.5229563E-03  0.4227495E+04 -0.1073413E+04  0.1074028E+03  0.1037132E+10 Line 10(147): nodal depth, y, M, V, p, EI
  0.3675000E+02 -0.5149793E-03  0.3991266E+04 -0.1047125E+04  0.1029058E+03  0.1037132E+10 Line 10(148): nodal depth, y, M, V, p, EI
  0.3700000E+02 -0.5067619E-03  0.3762407E+04 -0.1021964E+04  0.9838412E+02  0.1037132E+10 Line 10(149): nodal depth, y, M, V, p, EI
  0.3725000E+02 -0.4983177E-03  0.3540587E+04 -0.9979346E+03  0.9384750E+02  0.1037132E+10 Line 10(150): nodal depth, y, M, V, p, EI
  0.3750000E+02 -0.4896601E-03  0.3325476E+04 -0.9750405E+03  0.8930572E+02  0.1037132E+10 Line 10(151): nodal depth, y, M, V, p, EI
  0.3775000E+02 -0.4808021E-03  0.3116746E+04 -0.9532812E+03  0.8476833E+02  0.1037132E+10 Line 10(152): nodal depth, y, M, V, p, EI
  0.3800000E+02 -0.4717563E-03  0.2914067E+04 -0.9326546E+03  0.8024474E+02  0.1037132E+10 Line 10(153): nodal depth, y, M, V, p, EI
  0.3825000E+02 -0.4625349E-03  0.2717114E+04 -0.9131560E+03  0.7574412E+02  0.1037132E+10 Line 10(154): nodal depth, y, M, V, p, EI
  0.3850000E+02 -0.4531498E-03  0.2525561E+04 -0.8947785E+03  0.7127549E+02  0.1037132E+10 Line 10(155): nodal depth, y, M, V, p, EI
  0.3875000E+02 -0.4436124E-03  0.2339088E+04 -0.8775131E+03  0.6684765E+02  0.1037132E+10 Line 10(156): nodal depth, y, M, V, p, EI
  0.3900000E+02 -0.4339341E-03  0.2157330E+04 -0.8613485E+03  0.6246918E+02  0.1037132E+10 Line 10(157): nodal depth, y, M, V, p, EI
  0.3925000E+02 -0.4241258E-03  0.1976202E+04 -0.8462713E+03  0.5814845E+02  0.1037132E+10 Line 10(158): nodal depth, y, M, V, p, EI
  0.3950000E+02 -0.4141984E-03  0.1795389E+04 -0.8322661E+03  0.5389363E+02  0.1037132E+10 Line 10(159): nodal depth, y, M, V, p, EI
  0.3975000E+02 -0.4041628E-03  0.1614580E+04 -0.8193153E+03  0.4971267E+02  0.1037132E+10 Line 10(160): nodal depth, y, M, V, p, EI
  0.4000000E+02 -0.3940300E-03  0.1433470E+04 -0.7944713E+03  0.1490390E+03  0.1037132E+10 Line 10(161): nodal depth, y, M, V, p, EI
  0.4025000E+02 -0.3838107E-03  0.1289552E+04 -0.7578360E+03  0.1440433E+03  0.1037132E+10 Line 10(162): nodal depth, y, M, V, p, EI
  0.4050000E+02 -0.3735137E-03  0.1152883E+04 -0.7224487E+03  0.1390554E+03  0.1037132E+10 Line 10(163): nodal depth, y, M, V, p, EI
  0.4075000E+02 -0.3631472E-03  0.1023157E+04 -0.6883067E+03  0.1340805E+03  0.1037132E+10 Line 10(164): nodal depth, y, M, V, p, EI
  0.4100000E+02 -0.3527191E-03  0.9000721E+03 -0.6554062E+03  0.1291238E+03  0.1037132E+10 Line 10(165): nodal depth, y, M, V, p, EI
  0.4125000E+02 -0.3422368E-03  0.7833299E+03 -0.6237419E+03  0.1241901E+03  0.1037132E+10 Line 10(166): nodal depth, y, M, V, p, EI
  0.4150000E+02 -0.3317072E-03  0.6726336E+03 -0.5933076E+03  0.1192842E+03  0.1037132E+10 Line 10(167): nodal depth, y, M, V, p, EI
  0.4175000E+02 -0.3211371E-03  0.5676904E+03 -0.5640957E+03  0.1144110E+03  0.1037132E+10 Line 10(168): nodal depth, y, M, V, p, EI
  0.4200000E+02 -0.3105328E-03  0.4682110E+03 -0.5360975E+03  0.1095748E+03  0.1037132E+10 Line 10(169): nodal depth, y, M, V, p, EI
  0.4225000E+02 -0.2999003E-03  0.3739097E+03 -0.5093032E+03  0.1047801E+03  0.1037132E+10 Line 10(170): nodal depth, y, M, V, p, EI
  0.4250000E+02 -0.2892452E-03  0.2845051E+03 -0.4837018E+03  0.1000312E+03  0.1037132E+10 Line 10(171): nodal depth, y, M, V, p, EI
  0.4275000E+02 -0.2785730E-03  0.1997198E+03 -0.4592813E+03  0.9533228E+02  0.1037132E+10 Line 10(172): nodal depth, y, M, V, p, EI
  0.4300000E+02 -0.2678888E-03  0.1192811E+03 -0.4360289E+03  0.9068741E+02  0.1037132E+10 Line 10(173): nodal depth, y, M, V, p, EI
  0.4325000E+02 -0.2571974E-03  0.4292088E+02 -0.4139304E+03  0.8610052E+02  0.1037132E+10 Line 10(174): nodal depth, y, M, V, p, EI
  0.4350000E+02 -0.2465033E-03 -0.2962421E+02 -0.3929709E+03  0.8157543E+02  0.1037132E+10 Line 10(175): nodal depth, y, M, V, p, EI
  0.4375000E+02 -0.2358111E-03 -0.9861232E+02 -0.3731345E+03  0.7711586E+02  0.1037132E+10 Line 10(176): nodal depth, y, M, V, p, EI
  0.4400000E+02 -0.2251248E-03 -0.1642964E+03 -0.3544043E+03  0.7272542E+02  0.1037132E+10 Line 10(177): nodal depth, y, M, V, p, EI
  0.4425000E+02 -0.2144485E-03 -0.2269239E+03 -0.3367627E+03  0.6840761E+02  0.1037132E+10 Line 10(178): nodal depth, y, M, V, p, EI
  0.4450000E+02 -0.2037858E-03 -0.2867368E+03 -0.3201910E+03  0.6416582E+02  0.1037132E+10 Line 10(179): nodal depth, y, M, V, p, EI
  0.4475000E+02 -0.1931403E-03 -0.3439711E+03 -0.3046699E+03  0.6000334E+02  0.1037132E+10 Line 10(180): nodal depth, y, M, V, p, EI
  0.4500000E+02 -0.1825156E-03 -0.3988569E+03 -0.2901790E+03  0.5592336E+02  0.0000000E+00 Line 10(181): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.2000000E+04  0.5453559E-02  0.1992828E+05  0.2000000E+04 -0.3706205E-03     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
  0.4000000E+04  0.1650742E-01  0.5812141E+05  0.4000000E+04 -0.1194822E-02     Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)
    2  181    0    1                                                            Line 17: PISA reactions: No. loads, No. nodes, No. curves, base 1 = yes
    1 -0.8868250E+02  0.1588187E+03  0.1630397E+07  0.1075292E+08  0.1476982E-04  0.2098776E+04  0.4037506E+04  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case 1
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
   41    1 -0.2650022E+03  0.9691149E+06  0.2500210E+04  0.3609655E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   42    1 -0.5280100E+03  0.1947321E+07  0.2565547E+04  0.7234964E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   43    1 -0.5238775E+03  0.1965432E+07  0.2631285E+04  0.7265554E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   44    1 -0.5194621E+03  0.1983398E+07  0.2697414E+04  0.7294712E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   45    1 -0.5147723E+03  0.2001220E+07  0.2763923E+04  0.7322437E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   46    1 -0.5098172E+03  0.2018897E+07  0.2830803E+04  0.7348730E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   47    1 -0.5046060E+03  0.2036429E+07  0.2898042E+04  0.7373590E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   48    1 -0.4991482E+03  0.2053816E+07  0.2965633E+04  0.7397018E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   49    1 -0.4934535E+03  0.2071059E+07  0.3033565E+04  0.7419013E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   50    1 -0.4875318E+03  0.2088158E+07  0.3101828E+04  0.7439576E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   51    1 -0.4813933E+03  0.2105111E+07  0.3170415E+04  0.7458706E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   52    1 -0.4750481E+03  0.2121920E+07  0.3239316E+04  0.7476404E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   53    1 -0.4685066E+03  0.2138584E+07  0.3308522E+04  0.7492669E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   54    1 -0.4617793E+03  0.2155104E+07  0.3378024E+04  0.7507502E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   55    1 -0.4548769E+03  0.2171479E+07  0.3447815E+04  0.7520902E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   56    1 -0.4478099E+03  0.2187710E+07  0.3517887E+04  0.7532870E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   57    1 -0.4405892E+03  0.2203795E+07  0.3588230E+04  0.7543405E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   58    1 -0.4332254E+03  0.2219736E+07  0.3658837E+04  0.7552508E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   59    1 -0.4257294E+03  0.2235533E+07  0.3729701E+04  0.7560178E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   60    1 -0.4181118E+03  0.2251185E+07  0.3800813E+04  0.7566416E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   61    1 -0.4103836E+03  0.2266692E+07  0.3872167E+04  0.7571221E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   62    1 -0.4025552E+03  0.2282054E+07  0.3943754E+04  0.7574594E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   63    1 -0.3946373E+03  0.2297272E+07  0.4015569E+04  0.7576534E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   64    1 -0.3866406E+03  0.2312346E+07  0.4087604E+04  0.7577042E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   65    1 -0.3785753E+03  0.2327274E+07  0.4159851E+04  0.7576117E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   66    1 -0.3704518E+03  0.2342058E+07  0.4232305E+04  0.7573760E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   67    1 -0.3622803E+03  0.2356697E+07  0.4304959E+04  0.7569970E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   68    1 -0.3540707E+03  0.2371192E+07  0.4377806E+04  0.7564748E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   69    1 -0.3458329E+03  0.2385542E+07  0.4450840E+04  0.7558093E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   70    1 -0.3375764E+03  0.2399747E+07  0.4524054E+04  0.7550006E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   71    1 -0.3293108E+03  0.2413808E+07  0.4597444E+04  0.7540486E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   72    1 -0.3210452E+03  0.2427724E+07  0.4671002E+04  0.7529534E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   73    1 -0.3127885E+03  0.2441496E+07  0.4744723E+04  0.7517149E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   74    1 -0.3045495E+03  0.2455122E+07  0.4818601E+04  0.7503332E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   75    1 -0.2963367E+03  0.2468605E+07  0.4892632E+04  0.7488082E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   76    1 -0.2881582E+03  0.2481942E+07  0.4966808E+04  0.7471400E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   77    1 -0.2800220E+03  0.2495135E+07  0.5041125E+04  0.7453285E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   78    1 -0.2719356E+03  0.2508183E+07  0.5115578E+04  0.7433738E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   79    1 -0.2639063E+03  0.2521087E+07  0.5190162E+04  0.7412758E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   80    1 -0.2559413E+03  0.2533846E+07  0.5264871E+04  0.7390346E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   81    1 -0.1912450E+03  0.1952483E+07  0.1220154E+05  0.4342412E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   82    1 -0.1244339E+03  0.1324708E+07  0.1243402E+05  0.1245242E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   83    1 -0.1123476E+03  0.1241798E+07  0.1266699E+05  0.1124382E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   84    1 -0.1004186E+03  0.1153214E+07  0.1290045E+05  0.1005095E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   85    1 -0.8866433E+02  0.1058673E+07  0.1313439E+05  0.8875564E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   86    1 -0.7710182E+02  0.9578753E+06  0.1336879E+05  0.7719348E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   87    1 -0.6574769E+02  0.8504983E+06  0.1360363E+05  0.6583970E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   88    1 -0.5461814E+02  0.7361962E+06  0.1383891E+05  0.5471051E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   89    1 -0.4372888E+02  0.6145949E+06  0.1407462E+05  0.4382164E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   90    1 -0.3309509E+02  0.4852876E+06  0.1431074E+05  0.3318826E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   91    1 -0.2273136E+02  0.3478297E+06  0.1454725E+05  0.2282500E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   92    1 -0.1265164E+02  0.2017315E+06  0.1478416E+05  0.1274580E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   93    1 -0.6189969E+01  0.1037106E+06  0.1502143E+05  0.6237307E+01          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   94    1 -0.7838207E+01  0.1397886E+06  0.1525907E+05  0.7791445E+01          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   95    1 -0.1521736E+02  0.2840649E+06  0.1549706E+05  0.1512395E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   96    1 -0.2340583E+02  0.4579480E+06  0.1573538E+05  0.2331303E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   97    1 -0.3104510E+02  0.6383176E+06  0.1597402E+05  0.3095270E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   98    1 -0.3817180E+02  0.8262580E+06  0.1621298E+05  0.3807958E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   99    1 -0.4481836E+02  0.1022937E+07  0.1645224E+05  0.4472613E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  100    1 -0.5101376E+02  0.1229633E+07  0.1669178E+05  0.5092130E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  101    1 -0.5678406E+02  0.1447765E+07  0.1693160E+05  0.5669119E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  102    1 -0.6215290E+02  0.1678922E+07  0.1717167E+05  0.6205942E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  103    1 -0.6714186E+02  0.1924912E+07  0.1741200E+05  0.6704757E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  104    1 -0.7177072E+02  0.2187802E+07  0.1765256E+05  0.7167543E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  105    1 -0.7605778E+02  0.2469986E+07  0.1789335E+05  0.7596128E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  106    1 -0.7731176E+02  0.2677322E+07  0.1813435E+05  0.7992206E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  107    1 -0.7526572E+02  0.2788463E+07  0.1837554E+05  0.8357356E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  108    1 -0.7256281E+02  0.2883280E+07  0.1861692E+05  0.8693051E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  109    1 -0.6945512E+02  0.2967879E+07  0.1885848E+05  0.9000671E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  110    1 -0.6602199E+02  0.3042867E+07  0.1910019E+05  0.9281510E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  111    1 -0.6233370E+02  0.3108811E+07  0.1934206E+05  0.9536788E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  112    1 -0.5845235E+02  0.3166239E+07  0.1958406E+05  0.9767657E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  113    1 -0.5443268E+02  0.3215646E+07  0.1982618E+05  0.9975205E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  114    1 -0.5032274E+02  0.3257495E+07  0.2006842E+05  0.1016046E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  115    1 -0.4616459E+02  0.3292221E+07  0.2031075E+05  0.1032442E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  116    1 -0.4199483E+02  0.3320233E+07  0.2055317E+05  0.1046799E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  117    1 -0.3784521E+02  0.3341916E+07  0.2079567E+05  0.1059208E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  118    1 -0.3374303E+02  0.3357631E+07  0.2103822E+05  0.1069753E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  119    1 -0.2971163E+02  0.3367722E+07  0.2128082E+05  0.1078515E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  120    1 -0.2455129E+02  0.3199828E+07  0.2152346E+05  0.1029845E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  121    1 -0.2052474E+02  0.3167230E+07  0.7862690E+04  0.2927300E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  122    1 -0.1792575E+02  0.3313333E+07  0.7950973E+04  0.4843217E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  123    1 -0.1450453E+02  0.3327481E+07  0.8039338E+04  0.4774017E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  124    1 -0.1119001E+02  0.3341412E+07  0.8127783E+04  0.4703027E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  125    1 -0.7980657E+01  0.3355126E+07  0.8216305E+04  0.4630246E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  126    1 -0.4874880E+01  0.3368624E+07  0.8304900E+04  0.4555675E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  127    1 -0.1871009E+01  0.3381904E+07  0.8393564E+04  0.4479312E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  128    1  0.1032681E+01  0.3394967E+07  0.8482295E+04  0.4401160E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  129    1  0.3837962E+01  0.3407814E+07  0.8571090E+04  0.4321216E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  130    1  0.6546651E+01  0.3420443E+07  0.8659945E+04  0.4239482E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  131    1  0.9160600E+01  0.3432855E+07  0.8748858E+04  0.4155957E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  132    1  0.1168169E+02  0.3445051E+07  0.8837825E+04  0.4070642E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  133    1  0.1411181E+02  0.3457029E+07  0.8926845E+04  0.3983536E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  134    1  0.1645290E+02  0.3468791E+07  0.9015914E+04  0.3894640E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  135    1  0.1870685E+02  0.3480335E+07  0.9105029E+04  0.3803952E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  136    1  0.2087561E+02  0.3491663E+07  0.9194188E+04  0.3711475E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  137    1  0.2296110E+02  0.3502773E+07  0.9283389E+04  0.3617206E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  138    1  0.2496522E+02  0.3513667E+07  0.9372628E+04  0.3521147E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  139    1  0.2688987E+02  0.3524343E+07  0.9461904E+04  0.3423297E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  140    1  0.2873693E+02  0.3534803E+07  0.9551214E+04  0.3323657E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  141    1  0.3050825E+02  0.3545046E+07  0.9640555E+04  0.3222226E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  142    1  0.3220565E+02  0.3555072E+07  0.9729926E+04  0.3119005E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  143    1  0.3383092E+02  0.3564880E+07  0.9819323E+04  0.3013992E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  144    1  0.3538582E+02  0.3574472E+07  0.9908746E+04  0.2907190E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  145    1  0.3687205E+02  0.3583847E+07  0.9998192E+04  0.2798596E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  146    1  0.3829128E+02  0.3593005E+07  0.1008766E+05  0.2688212E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  147    1  0.3964512E+02  0.3601946E+07  0.1017714E+05  0.2576037E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  148    1  0.4093515E+02  0.3610670E+07  0.1026664E+05  0.2462072E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  149    1  0.4216287E+02  0.3619177E+07  0.1035616E+05  0.2346316E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  150    1  0.4332973E+02  0.3627467E+07  0.1044569E+05  0.2228770E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  151    1  0.4443715E+02  0.3635540E+07  0.1053523E+05  0.2109432E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  152    1  0.4548645E+02  0.3643396E+07  0.1062478E+05  0.1988305E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  153    1  0.4647891E+02  0.3651035E+07  0.1071434E+05  0.1865386E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  154    1  0.4741575E+02  0.3658457E+07  0.1080390E+05  0.1740677E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  155    1  0.4829810E+02  0.3665662E+07  0.1089347E+05  0.1614177E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  156    1  0.4912707E+02  0.3672650E+07  0.1098304E+05  0.1485887E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  157    1  0.4990365E+02  0.3679422E+07  0.1107261E+05  0.1355806E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  158    1  0.5062881E+02  0.3685976E+07  0.1116218E+05  0.1223935E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  159    1  0.5130343E+02  0.3692313E+07  0.1125174E+05  0.1090272E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  160    1  0.5192833E+02  0.3698434E+07  0.1134131E+05  0.9548196E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  161    1  0.4240682E+02  0.2995100E+07  0.3089379E+05  0.7918397E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  162    1  0.3199173E+02  0.2238346E+07  0.3104516E+05  0.6833443E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  163    1  0.3079371E+02  0.2138442E+07  0.3119520E+05  0.6560859E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  164    1  0.2957663E+02  0.2040409E+07  0.3134390E+05  0.6290822E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  165    1  0.2834650E+02  0.1944294E+07  0.3149127E+05  0.6023590E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  166    1  0.2710887E+02  0.1850140E+07  0.3163730E+05  0.5759409E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  167    1  0.2586879E+02  0.1757983E+07  0.3178200E+05  0.5498509E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  168    1  0.2463087E+02  0.1667855E+07  0.3192536E+05  0.5241108E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  169    1  0.2339933E+02  0.1579785E+07  0.3206739E+05  0.4987411E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  170    1  0.2217798E+02  0.1493798E+07  0.3220808E+05  0.4737614E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  171    1  0.2097025E+02  0.1409915E+07  0.3234743E+05  0.4491896E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  172    1  0.1977925E+02  0.1328152E+07  0.3248545E+05  0.4250431E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  173    1  0.1860775E+02  0.1248525E+07  0.3262214E+05  0.4013378E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  174    1  0.1745822E+02  0.1171045E+07  0.3275749E+05  0.3780887E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  175    1  0.1633285E+02  0.1095721E+07  0.3289150E+05  0.3553101E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  176    1  0.1523357E+02  0.1022558E+07  0.3302418E+05  0.3330150E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  177    1  0.1416208E+02  0.9515597E+06  0.3315553E+05  0.3112158E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  178    1  0.1311983E+02  0.8827286E+06  0.3328554E+05  0.2899238E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  179    1  0.1210809E+02  0.8160636E+06  0.3341421E+05  0.2691497E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  180    1  0.1112793E+02  0.7515620E+06  0.3354155E+05  0.2489033E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  181    1  0.1064586E+02  0.7198517E+06  0.3366755E+05  0.2389133E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
    2 -0.2901790E+03  0.3988569E+03  0.1589886E+07  0.9395761E+07  0.4245072E-04  0.2098776E+04  0.4037506E+04  Line 20: PISA base H_B, M_B, K_HB, K_MB, psi_B, H_Bu, M_Bu, load case 2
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
   41    1 -0.3609700E+03  0.4474374E+06  0.2500210E+04  0.3609655E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   42    1 -0.7235055E+03  0.9045793E+06  0.2565547E+04  0.7234964E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   43    1 -0.7265647E+03  0.9242792E+06  0.2631285E+04  0.7265554E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   44    1 -0.7294807E+03  0.9445741E+06  0.2697414E+04  0.7294712E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   45    1 -0.7322535E+03  0.9654904E+06  0.2763923E+04  0.7322437E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   46    1 -0.7348830E+03  0.9870558E+06  0.2830803E+04  0.7348730E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   47    1 -0.7373693E+03  0.1009299E+07  0.2898042E+04  0.7373590E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   48    1 -0.7397123E+03  0.1032251E+07  0.2965633E+04  0.7397018E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   49    1 -0.7419121E+03  0.1055943E+07  0.3033565E+04  0.7419013E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   50    1 -0.7439686E+03  0.1080410E+07  0.3101828E+04  0.7439576E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   51    1 -0.7458819E+03  0.1105684E+07  0.3170415E+04  0.7458706E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   52    1 -0.7476520E+03  0.1131805E+07  0.3239316E+04  0.7476404E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   53    1 -0.7492788E+03  0.1158810E+07  0.3308522E+04  0.7492669E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   54    1 -0.7507623E+03  0.1186740E+07  0.3378024E+04  0.7507502E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   55    1 -0.7521027E+03  0.1215638E+07  0.3447815E+04  0.7520902E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   56    1 -0.7532998E+03  0.1245548E+07  0.3517887E+04  0.7532870E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   57    1 -0.7543536E+03  0.1276518E+07  0.3588230E+04  0.7543405E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   58    1 -0.7552642E+03  0.1308598E+07  0.3658837E+04  0.7552508E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   59    1 -0.7560316E+03  0.1341840E+07  0.3729701E+04  0.7560178E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   60    1 -0.7566557E+03  0.1376298E+07  0.3800813E+04  0.7566416E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   61    1 -0.7571366E+03  0.1412031E+07  0.3872167E+04  0.7571221E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   62    1 -0.7574742E+03  0.1449100E+07  0.3943754E+04  0.7574594E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   63    1 -0.7576686E+03  0.1487570E+07  0.4015569E+04  0.7576534E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   64    1 -0.7577197E+03  0.1527507E+07  0.4087604E+04  0.7577042E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   65    1 -0.7576276E+03  0.1568984E+07  0.4159851E+04  0.7576117E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   66    1 -0.7573923E+03  0.1612076E+07  0.4232305E+04  0.7573760E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   67    1 -0.7570137E+03  0.1656862E+07  0.4304959E+04  0.7569970E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   68    1 -0.7564919E+03  0.1703427E+07  0.4377806E+04  0.7564748E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   69    1 -0.7558268E+03  0.1751859E+07  0.4450840E+04  0.7558093E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   70    1 -0.7550185E+03  0.1802251E+07  0.4524054E+04  0.7550006E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   71    1 -0.7540669E+03  0.1854702E+07  0.4597444E+04  0.7540486E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   72    1 -0.7529721E+03  0.1909316E+07  0.4671002E+04  0.7529534E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   73    1 -0.7517340E+03  0.1966205E+07  0.4744723E+04  0.7517149E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   74    1 -0.7503527E+03  0.2025483E+07  0.4818601E+04  0.7503332E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   75    1 -0.7488282E+03  0.2087274E+07  0.4892632E+04  0.7488082E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   76    1 -0.7471603E+03  0.2151707E+07  0.4966808E+04  0.7471400E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   77    1 -0.7453493E+03  0.2218921E+07  0.5041125E+04  0.7453285E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   78    1 -0.7433950E+03  0.2289060E+07  0.5115578E+04  0.7433738E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   79    1 -0.7412974E+03  0.2362278E+07  0.5190162E+04  0.7412758E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   80    1 -0.7390566E+03  0.2438737E+07  0.5264871E+04  0.7390346E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   81    1 -0.5380697E+03  0.1827452E+07  0.1220154E+05  0.5380719E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   82    1 -0.3250600E+03  0.1151366E+07  0.1243402E+05  0.3250870E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   83    1 -0.2985944E+03  0.1097135E+07  0.1266699E+05  0.2986218E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   84    1 -0.2719206E+03  0.1037157E+07  0.1290045E+05  0.2719484E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   85    1 -0.2450527E+03  0.9709311E+06  0.1313439E+05  0.2450810E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   86    1 -0.2180041E+03  0.8979012E+06  0.1336879E+05  0.2180329E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   87    1 -0.1907868E+03  0.8174492E+06  0.1360363E+05  0.1908161E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   88    1 -0.1634121E+03  0.7288863E+06  0.1383891E+05  0.1634419E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   89    1 -0.1358896E+03  0.6314431E+06  0.1407462E+05  0.1359200E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   90    1 -0.1082282E+03  0.5242569E+06  0.1431074E+05  0.1082592E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   91    1 -0.8043481E+02  0.4063577E+06  0.1454725E+05  0.8046651E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   92    1 -0.5251509E+02  0.2766498E+06  0.1478416E+05  0.5254749E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   93    1 -0.2629399E+02  0.1442174E+06  0.1502143E+05  0.2631021E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   94    1 -0.1545880E+02  0.8992464E+05  0.1525907E+05  0.1544200E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   95    1 -0.2945620E+02  0.1810764E+06  0.1549706E+05  0.2942330E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   96    1 -0.5351614E+02  0.3435655E+06  0.1573538E+05  0.5348397E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   97    1 -0.7544392E+02  0.5080341E+06  0.1597402E+05  0.7541232E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   98    1 -0.9551788E+02  0.6761058E+06  0.1621298E+05  0.9548672E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
   99    1 -0.1139547E+03  0.8492767E+06  0.1645224E+05  0.1139239E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  100    1 -0.1309274E+03  0.1028999E+07  0.1669178E+05  0.1308968E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  101    1 -0.1465770E+03  0.1216745E+07  0.1693160E+05  0.1465465E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  102    1 -0.1610206E+03  0.1414061E+07  0.1717167E+05  0.1609901E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  103    1 -0.1743570E+03  0.1622616E+07  0.1741200E+05  0.1743264E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  104    1 -0.1866706E+03  0.1844258E+07  0.1765256E+05  0.1866399E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  105    1 -0.1980343E+03  0.2081068E+07  0.1789335E+05  0.1980034E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  106    1 -0.2085122E+03  0.2335430E+07  0.1813435E+05  0.2084808E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  107    1 -0.2181605E+03  0.2610118E+07  0.1837554E+05  0.2181287E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  108    1 -0.2270295E+03  0.2908393E+07  0.1861692E+05  0.2269972E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  109    1 -0.2351645E+03  0.3234145E+07  0.1885848E+05  0.2351314E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  110    1 -0.2426061E+03  0.3592065E+07  0.1910019E+05  0.2425722E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  111    1 -0.2493917E+03  0.3987884E+07  0.1934206E+05  0.2493568E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  112    1 -0.2555553E+03  0.4428690E+07  0.1958406E+05  0.2555193E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  113    1 -0.2611285E+03  0.4923373E+07  0.1982618E+05  0.2610912E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  114    1 -0.2661403E+03  0.5483251E+07  0.2006842E+05  0.2661014E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  115    1 -0.2706178E+03  0.6122978E+07  0.2031075E+05  0.2705772E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  116    1 -0.2745866E+03  0.6861880E+07  0.2055317E+05  0.2745439E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  117    1 -0.2780704E+03  0.7726009E+07  0.2079567E+05  0.2780252E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  118    1 -0.2739739E+03  0.8516781E+07  0.2103822E+05  0.2810436E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  119    1 -0.2525226E+03  0.8854640E+07  0.2128082E+05  0.2836203E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  120    1 -0.2134635E+03  0.8532485E+07  0.2152346E+05  0.2746670E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  121    1 -0.1278572E+03  0.5751163E+07  0.7862690E+04  0.3761351E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  122    1 -0.6034825E+02  0.3313333E+07  0.7950973E+04  0.4843217E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  123    1 -0.5004675E+02  0.3327481E+07  0.8039338E+04  0.4774017E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  124    1 -0.4006234E+02  0.3341412E+07  0.8127783E+04  0.4703027E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  125    1 -0.3039100E+02  0.3355126E+07  0.8216305E+04  0.4630246E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  126    1 -0.2102852E+02  0.3368624E+07  0.8304900E+04  0.4555675E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  127    1 -0.1197043E+02  0.3381904E+07  0.8393564E+04  0.4479312E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  128    1 -0.3212118E+01  0.3394967E+07  0.8482295E+04  0.4401160E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  129    1  0.5251230E+01  0.3407814E+07  0.8571090E+04  0.4321216E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  130    1  0.1342456E+02  0.3420443E+07  0.8659945E+04  0.4239482E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  131    1  0.2131293E+02  0.3432855E+07  0.8748858E+04  0.4155957E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  132    1  0.2892153E+02  0.3445051E+07  0.8837825E+04  0.4070642E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  133    1  0.3625560E+02  0.3457029E+07  0.8926845E+04  0.3983536E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  134    1  0.4332047E+02  0.3468791E+07  0.9015914E+04  0.3894640E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  135    1  0.5012151E+02  0.3480335E+07  0.9105029E+04  0.3803952E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  136    1  0.5666412E+02  0.3491663E+07  0.9194188E+04  0.3711475E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  137    1  0.6295369E+02  0.3502773E+07  0.9283389E+04  0.3617206E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  138    1  0.6899563E+02  0.3513667E+07  0.9372628E+04  0.3521147E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  139    1  0.7479531E+02  0.3524343E+07  0.9461904E+04  0.3423297E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  140    1  0.8035806E+02  0.3534803E+07  0.9551214E+04  0.3323657E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  141    1  0.8568918E+02  0.3545046E+07  0.9640555E+04  0.3222226E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  142    1  0.9079387E+02  0.3555072E+07  0.9729926E+04  0.3119005E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  143    1  0.9567727E+02  0.3564880E+07  0.9819323E+04  0.3013992E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  144    1  0.1003444E+03  0.3574472E+07  0.9908746E+04  0.2907190E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  145    1  0.1048003E+03  0.3583847E+07  0.9998192E+04  0.2798596E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  146    1  0.1090496E+03  0.3593005E+07  0.1008766E+05  0.2688212E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  147    1  0.1130972E+03  0.3601946E+07  0.1017714E+05  0.2576037E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  148    1  0.1169476E+03  0.3610670E+07  0.1026664E+05  0.2462072E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  149    1  0.1206051E+03  0.3619177E+07  0.1035616E+05  0.2346316E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  150    1  0.1240740E+03  0.3627467E+07  0.1044569E+05  0.2228770E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  151    1  0.1273585E+03  0.3635540E+07  0.1053523E+05  0.2109432E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  152    1  0.1304625E+03  0.3643396E+07  0.1062478E+05  0.1988305E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  153    1  0.1333897E+03  0.3651035E+07  0.1071434E+05  0.1865386E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  154    1  0.1361437E+03  0.3658457E+07  0.1080390E+05  0.1740677E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  155    1  0.1387279E+03  0.3665662E+07  0.1089347E+05  0.1614177E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  156    1  0.1410510E+03  0.3670207E+07  0.1098304E+05  0.1485887E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  157    1  0.1355755E+03  0.3479961E+07  0.1107261E+05  0.1355806E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  158    1  0.1223889E+03  0.3101827E+07  0.1116218E+05  0.1223935E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  159    1  0.1090233E+03  0.2731629E+07  0.1125174E+05  0.1090272E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  160    1  0.9547854E+02  0.2367894E+07  0.1134131E+05  0.9548196E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  161    1  0.1444153E+03  0.3542160E+07  0.3089379E+05  0.1444238E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  162    1  0.1966605E+03  0.4793190E+07  0.3104516E+05  0.1966744E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  163    1  0.1896573E+03  0.4589536E+07  0.3119520E+05  0.1896710E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  164    1  0.1826858E+03  0.4392917E+07  0.3134390E+05  0.1826993E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  165    1  0.1757528E+03  0.4202749E+07  0.3149127E+05  0.1757662E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  166    1  0.1688650E+03  0.4018517E+07  0.3163730E+05  0.1688782E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  167    1  0.1620288E+03  0.3839776E+07  0.3178200E+05  0.1620419E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  168    1  0.1552505E+03  0.3666132E+07  0.3192536E+05  0.1552634E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  169    1  0.1485361E+03  0.3497244E+07  0.3206739E+05  0.1485488E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  170    1  0.1418914E+03  0.3332812E+07  0.3220808E+05  0.1419040E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  171    1  0.1353220E+03  0.3172577E+07  0.3234743E+05  0.1353345E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  172    1  0.1288335E+03  0.3016312E+07  0.3248545E+05  0.1288458E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  173    1  0.1224310E+03  0.2863820E+07  0.3262214E+05  0.1224432E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  174    1  0.1161197E+03  0.2714934E+07  0.3275749E+05  0.1161318E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  175    1  0.1099045E+03  0.2569509E+07  0.3289150E+05  0.1099164E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  176    1  0.1037901E+03  0.2427421E+07  0.3302418E+05  0.1038018E+03          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  177    1  0.9778109E+02  0.2288566E+07  0.3315553E+05  0.9779268E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  178    1  0.9188189E+02  0.2152858E+07  0.3328554E+05  0.9189333E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  179    1  0.8609674E+02  0.2020226E+07  0.3341421E+05  0.8610803E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  180    1  0.8042974E+02  0.1890611E+07  0.3354155E+05  0.8044087E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
  181    1  0.7762627E+02  0.1826552E+07  0.3366755E+05  0.7763732E+02          Line 21: PISA node, in PISA layer, m, k_m, p_u, m_u
